// The app manager's set-up in the main scene.
#include "foundation/shell/app_manager.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "support/game_test.h"

namespace {

class AppManagerTest : public GameTest {};

TEST_F(AppManagerTest, ServicesAreMadeInListOrderWithTheirTemplatesNames) {
    // The object names differ from the paths, so the check tells a name taken from the template
    // from one taken from the path.
    WriteContent("services/first", R"(return object { name = "Pool" })");
    WriteContent("services/second", R"(return object { name = "Music" })");
    WriteContent("scenes/main", R"(return scene { objects = {
        object { name = "App", components = { AppManager { serviceTemplates = { "services/first", "services/second" } } } },
    } })");
    // Set to another value first, so that 60 at the end proves the manager's doing.
    GetWorld().SetTargetFrameRate(30);
    SceneLoad& load = GetWorld().LoadScene("scenes/main", World::LoadMode::Single);
    Step(5);
    ASSERT_TRUE(load.IsDone());
    const SceneObject& app = *load.GetScene()->FindRoot("App");
    ASSERT_EQ(app.Children().size(), 2u);
    EXPECT_EQ(app.Children()[0]->Name(), "Pool");
    EXPECT_EQ(app.Children()[1]->Name(), "Music");
    EXPECT_EQ(GetWorld().TargetFrameRate(), 60);
}

TEST_F(AppManagerTest, PausingSavesThePreferences) {
    // Asking for the instance brings up the manager, which must exist before the pause is raised.
    Core::AppManager::Instance();
    Bralkit::SaveSystem::CustomPrefs::SetInt("level_index", 7);
    GetWorld().OnPause.Raise(true);
    // A second Preferences object over the same folder reads what was stored, so the 7 has left
    // the memory of the first.
    EXPECT_EQ(Preferences(data.Path()).GetInt("level_index"), 7);
}

}  // namespace
