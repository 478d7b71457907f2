// The fade between levels: callbacks a frame after the cover is complete, a second show at once, real time, and that
// it takes every touch while it is up.
#include <gmock/gmock.h>

#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "presentation/screens/transition_manager.h"
#include "support/game_test.h"

using namespace ScreenSystem;
using testing::ElementsAre;

namespace {

// Puts the shipped fade under a manager and watches it from two sides: the order in which
// callbacks arrive, and what a touch at the centre of the screen would hit. Note appends a name to
// the log when its callback runs, so an empty log right after a call means that the callback is
// still waiting.
class TransitionManagerTest : public GameTest {
protected:
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
        // HitAtCentre casts at {135, 240}, the middle of this screen, so the two must change
        // together.
        GetWorld().System<RenderSystem>().SetScreen({270, 480}, {0, 0, 270, 480});
        SceneObject& services = GetWorld().CreateObject("Transitions");
        manager = services.Add<TransitionManager>();
        fade =
            GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/fade"), &services).Find<Transition>();
        manager->transitions = {fade};
        Step();
    }
    Callback Note(const std::string& name) {
        return Bind(&manager->Host(), [this, name] { log.push_back(name); });
    }
    std::string HitAtCentre() {
        const PointerHit hit = GetWorld().System<InputSystem>().Raycast({135, 240});
        return hit ? hit.object->Name() : "nothing";
    }

    TransitionManager* manager = nullptr;
    Transition* fade = nullptr;
    std::vector<std::string> log;
};

TEST_F(TransitionManagerTest, TheFadeCoversAFrameBeforeItCallsBackAndASecondShowCallsBackAtOnce) {
    EXPECT_FALSE(fade->Host().IsActive()) << "off until shown";
    EXPECT_EQ(HitAtCentre(), "nothing");

    manager->Show(TransitionType::Fade, false, Note("covered"));
    // No frame passes between the two shows. The second finds the fade already up and has nothing
    // to wait for, which is why "again" is logged before "covered".
    manager->Show(TransitionType::Fade, false, Note("again"));
    EXPECT_THAT(log, ElementsAre("again"));
    Step();
    EXPECT_EQ(HitAtCentre(), "Cover") << "touches stop at the fade while it comes";
    StepSeconds(0.3);
    EXPECT_THAT(log, ElementsAre("again", "covered"));
    EXPECT_EQ(manager->ActiveTransitions().size(), 1u);

    manager->Hide(TransitionType::Fade, false, Note("uncovered"));
    StepSeconds(0.3);
    EXPECT_THAT(log, ElementsAre("again", "covered", "uncovered"));
    EXPECT_FALSE(fade->Host().IsActive());
    EXPECT_TRUE(manager->ActiveTransitions().empty());
    EXPECT_EQ(HitAtCentre(), "nothing");

    // Neither call has a transition to wait for, so both callbacks run before the calls return.
    manager->Hide(TransitionType::Fade, false, Note("not up"));
    manager->Show(TransitionType::None, false, Note("no such transition"));
    EXPECT_THAT(log, ElementsAre("again", "covered", "uncovered", "not up", "no such transition"));
}

TEST_F(TransitionManagerTest, AnImmediateFadeStillCallsBackTheNextFrameAndAPausedGameStillFades) {
    manager->Show(TransitionType::Fade, true, Note("covered"));
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre("covered"));
    // Also leaves the fade down for the paused part below, where a show of a fade still up would
    // call back at once and prove nothing.
    manager->Hide(TransitionType::Fade, true, Note("uncovered"));
    Step();
    EXPECT_THAT(log, ElementsAre("covered", "uncovered"));

    log.clear();
    // With scaled time stopped, the callback can arrive only if the fade runs on unscaled time.
    GetWorld().SetTimeScale(0);
    manager->Show(TransitionType::Fade, false, Note("covered while paused"));
    StepSeconds(0.5);
    EXPECT_THAT(log, ElementsAre("covered while paused"));
}

}  // namespace
