// A place's look holds while its level is loaded: fog, sky, ambient light and the shadow distance.
#include "presentation/render/location.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "foundation/shell/quality_controller.h"
#include "support/game_test.h"

using Game::Location;

namespace {

class LocationTest : public GameTest {
protected:
    // A reference to the live settings, so each call sees what a place has changed since.
    RenderSettings& Settings() { return GetWorld().System<RenderSystem>().DefaultSettings(); }

    Scene& LoadLevel() {
        SceneLoad& load = GetWorld().LoadScene("scenes/level", World::LoadMode::Additive);
        // The load finishes over several frames; the limit of ten turns a load that never ends
        // into a failed check instead of a hang.
        for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) Step();
        EXPECT_TRUE(load.IsDone());
        return *load.GetScene();
    }
};

TEST_F(LocationTest, ALevelsLookHoldsWhileItIsLoadedAndTheLastLookReturnsAfter) {
    WriteContent("scenes/level", R"(return scene { objects = {
        object { name = "Level", components = { Location {
            lightingSettings = { fog = false, fogColor = "F2E3C9", fogStartDistance = 30, fogEndDistance = 90,
                                 fogMaximum = 0.5, skyTop = "FFC72E", skyHorizon = "FBE9C6",
                                 ambientSky = {0.5, 0.5, 0.5}, ambientGround = {0.7, 0.6, 0.5} },
            overrideShadowDistance = true, shadowDistance = 100 } } },
    } })");
    // Set before the level loads, because the divider is applied as the place puts its shadow
    // distance into the settings.
    Managers::QualityController::Instance().Deserialize(
        R"({"useQualityData": true, "qualityData": {"shadowDistanceDivider": 2}})");
    // These differ from the level's values, so the checks after unloading cannot pass merely
    // because nothing was ever changed.
    Settings().fogColor = Color::FromHex(0x123456);
    Settings().shadows.distance = 35;
    // A copy on purpose: a reference would follow the level's changes and compare the settings
    // with themselves.
    const RenderSettings before = Settings();

    Scene& level = LoadLevel();
    EXPECT_FALSE(Settings().fog);
    EXPECT_EQ(Settings().fogColor, Color::FromHex(0xF2E3C9));
    EXPECT_EQ(Settings().fogStart, 30);
    EXPECT_EQ(Settings().fogEnd, 90);
    EXPECT_EQ(Settings().fogMaximum, 0.5f);
    EXPECT_EQ(Settings().skyTop, Color::FromHex(0xFFC72E));
    // The content gives three channels; the alpha is filled in as 1.
    EXPECT_EQ(Settings().ambientGround, (Color{0.7f, 0.6f, 0.5f, 1}));
    EXPECT_EQ(Settings().shadows.distance, 50) << "100 m over a divider of 2";

    GetWorld().UnloadScene(level);
    Step();
    EXPECT_EQ(Settings().fog, before.fog);
    EXPECT_EQ(Settings().fogColor, before.fogColor);
    EXPECT_EQ(Settings().fogEnd, before.fogEnd);
    EXPECT_EQ(Settings().skyTop, before.skyTop);
    EXPECT_EQ(Settings().ambientSky, before.ambientSky);
    // The former distance returns as it was, without going through the divider again, which would
    // make it 17.5.
    EXPECT_EQ(Settings().shadows.distance, 35);
}

TEST_F(LocationTest, WithoutTheOverrideTheShadowsKeepTheirDistanceAndAReenabledPlaceLooksTheSame) {
    Settings().shadows.distance = 35;
    SceneObject& root = GetWorld().CreateObject("Level");
    auto* location = root.Add<Location>();
    location->lightingSettings.fogEndDistance = 70;
    location->shadowDistance = 10;
    // The component was added to an active object, before its fields were set. Switching the
    // object off and on makes the place apply its look again, now with the fog end of 70.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(Settings().fogEnd, 70);
    // The place's shadow distance of 10 is ignored because overrideShadowDistance was not set.
    EXPECT_EQ(Settings().shadows.distance, 35);

    root.SetActive(false);
    // 115 and not 70: on the second activation the place must remember the world's look, not the
    // one it had applied itself.
    EXPECT_EQ(Settings().fogEnd, 115) << "the world's own end returns";
}

}  // namespace
