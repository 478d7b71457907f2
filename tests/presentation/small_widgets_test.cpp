// The designer-placed widgets: the press squeeze of a button, the width cap of a fitted label, localised labels, the
// mission jar's split of money over levels, and the state markers.
#include <gmock/gmock.h>

#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "presentation/screen_fixture.h"
#include "presentation/widgets/button_animator.h"
#include "presentation/widgets/content_size_fitter_max_width.h"
#include "presentation/widgets/mission_jar.h"
#include "presentation/widgets/progress_bar_marker.h"
#include "presentation/widgets/scenario_marker.h"
#include "presentation/widgets/ui_localized_text.h"

using namespace ScreenSystem;

namespace {

// Builds widgets in a small world, drives them by direct calls and stepped time, and reads the
// outcome from scales, active flags and label texts. Make fills a component's fields while its
// object is inactive and then wakes it, and Objects supplies the plain scene objects that the jar
// scales and the markers switch. Where a delay matters, a test samples shortly before and shortly
// after it, so the step lengths depend on the delays set in the same test.
class SmallWidgets : public ScreenTest {
protected:
    /// An object that wakes only once `dress` has set its fields, as loading from data does.
    template <class T, class F>
    T& Make(const char* name, F&& dress) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.SetActive(false);
        T& component = *object.Add<T>();
        dress(component);
        // Waking happens inside this call, so callers can check its effects as soon as Make
        // returns, without stepping a frame.
        object.SetActive(true);
        return component;
    }
    std::vector<Ref<SceneObject>> Objects(int count, const char* prefix) {
        std::vector<Ref<SceneObject>> objects;
        for (int index = 0; index < count; ++index) {
            // The number in the name equals the index in the vector: money[3] in the jar's test is
            // Coin3.
            objects.emplace_back(&GetWorld().CreateObject(prefix + std::to_string(index)));
        }
        return objects;
    }
};

TEST_F(SmallWidgets, AButtonSqueezesWhilePressedAndSpringsBackOnlyWhenItWasPressed) {
    SceneObject& object = GetWorld().CreateObject("Buy");
    Button& button = *object.Add<Button>();
    // Keeps the button's own press look out of the way, so the scales read below come from the
    // animator.
    button.transition = ButtonTransition::None;
    auto& animator = *object.Add<ButtonAnimator>();
    PointerEvent event;

    animator.OnPointerUp(event);
    StepSeconds(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1)) << "a release without a press";
    animator.OnPointerDown(event);
    // At 0.05 s the squeeze is still on its way from 1 to 0.95; 0.15 s after the press it has
    // settled there.
    StepSeconds(0.05f);
    EXPECT_LT(object.LocalScale().x, 1);
    EXPECT_GT(object.LocalScale().x, 0.95f);
    StepSeconds(0.1f);
    EXPECT_NEAR(object.LocalScale().x, 0.95f, 1e-4f);
    EXPECT_EQ(object.LocalScale().z, 1);
    animator.OnPointerUp(event);
    // This sample has to fall inside the overshoot above 1. A second after the release the spring
    // has come to rest, so a change to its length or easing means choosing these times again.
    StepSeconds(0.2f);
    EXPECT_GT(object.LocalScale().x, 1) << "the elastic overshoot";
    StepSeconds(0.8f);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-4f);

    button.SetEnabled(false);
    animator.OnPointerDown(event);
    StepSeconds(0.2f);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-4f) << "a disabled button does not squeeze";
}

TEST_F(SmallWidgets, AFittedWidthStopsAtTheMaximum) {
    SceneObject& object = GetWorld().CreateObject("Label");
    UiRect& rect = *object.Add<UiRect>();
    auto& fitter = *object.Add<ContentSizeFitter>();
    auto& element = *object.Add<LayoutElement>();
    auto& cap = *object.Add<ContentSizeFitterMaxWidth>();
    cap.maxWidth = 500;

    // 800 is over the cap of 500, so the fitter is released and the width is set to the cap. 300
    // is under it, and the fitter gets the width back. Each change needs a Step before it shows.
    element.preferredWidth = 800;
    Step();
    EXPECT_EQ(fitter.horizontalFit, FitMode::Unconstrained);
    EXPECT_EQ(rect.size.x, 500);
    element.preferredWidth = 300;
    Step();
    EXPECT_EQ(fitter.horizontalFit, FitMode::Preferred);
}

TEST_F(SmallWidgets, LocalisedLabelsTakeTheKeysTextAndABlankKeyLeavesThem) {
    // The texts must be in place before a label wakes, because the key is looked up on activation
    // and the checks run without a Step.
    CopyContent("texts/en");
    SceneObject& parent = GetWorld().CreateObject("Panel");
    Text& first = *GetWorld().CreateObject("First", &parent).Add<Text>();
    Text& second = *GetWorld().CreateObject("Second", &parent).Add<Text>();
    first.SetText("-");
    second.SetText("-");

    Make<UILocalizedText>("Listed", [&](UILocalizedText& text) {
        text.key = "PraiseGreat";
        text.texts = {&second};
    });
    // Only the listed label changes; this one is in no list yet.
    EXPECT_EQ(first.text, "-");
    EXPECT_EQ(second.text, "GREAT!");

    SceneObject& found = GetWorld().CreateObject("Found");
    Text& child = *GetWorld().CreateObject("Child", &found).Add<Text>();
    // Done by hand instead of with Make because the child label must exist below the object before
    // it wakes.
    found.SetActive(false);
    found.Add<UILocalizedText>()->key = "PraiseGreat";
    found.SetActive(true);
    EXPECT_EQ(child.text, "GREAT!") << "an empty list takes the first label below";

    Make<UILocalizedText>("Blank", [&](UILocalizedText& text) {
        // Spaces alone count as blank. The label is listed this time, so only the key can be the
        // reason it keeps its text.
        text.key = "  ";
        text.texts = {&first};
    });
    EXPECT_EQ(first.text, "-");
}

TEST_F(SmallWidgets, TheJarSplitsTheRewardOverTheLevelsAndFillsTheCurrentOnesShareAfterAWin) {
    Text& label = *GetWorld().CreateObject("Reward").Add<Text>();
    const std::vector<Ref<SceneObject>> money = Objects(10, "Coin");
    auto& jar = Make<MissionJar>("Jar", [&](MissionJar& created) {
        created.moneyObjects = money;
        created.rewardLabel = &label;
        created.showMoneyStartDelay = 0.5f;
        created.showMoneyBetweenDelay = 0.1f;
    });

    // Level 2 of 3 was won, with 100 to share. Levels count from 1 here, while RewardInfos counts
    // from 0, so the current level is entry 1.
    jar.Initialize(2, 3, 100, true);
    ASSERT_EQ(jar.RewardInfos().size(), 3u);
    std::vector<int> counts, objects;
    for (const auto& info : jar.RewardInfos()) {
        counts.push_back(info.moneyCount);
        objects.push_back(static_cast<int>(info.moneyObjects.size()));
    }
    // 100 / 3 gives 33 each and the last level takes the remainder, 34. The ten objects split the
    // same way into 3, 3 and 4: indices 0-2, 3-5 and 6-9.
    EXPECT_EQ(counts, (std::vector{33, 33, 34}));
    EXPECT_EQ(objects, (std::vector{3, 3, 4}));
    EXPECT_EQ(jar.RewardInfos()[1].moneyObjects[0], money[3].Get()) << "level 1 takes the first objects";
    EXPECT_EQ(money[2]->LocalScale(), Vec3(1)) << "a level played before is full";
    EXPECT_EQ(money[3]->LocalScale(), Vec3(0));
    EXPECT_EQ(money[9]->LocalScale(), Vec3(0));

    jar.Fill();
    EXPECT_EQ(label.text, "+33");
    StepSeconds(0.45f);
    EXPECT_EQ(money[3]->LocalScale(), Vec3(0)) << "waiting out the start delay";
    // 1.45 s after Fill, the 0.5 s start delay and the 0.1 s gaps between three coins are over.
    StepSeconds(1);
    for (int index = 3; index < 6; ++index) EXPECT_EQ(money[index]->LocalScale(), Vec3(1)) << index;
    EXPECT_EQ(money[6]->LocalScale(), Vec3(0)) << "a later level's money stays out";

    // Cleared so that the "+33" of the win cannot be mistaken for a text set by the lost level.
    label.SetText("");
    jar.Initialize(3, 3, 100, false);
    jar.Fill();
    StepSeconds(2);
    EXPECT_EQ(money[6]->LocalScale(), Vec3(0)) << "a lost level fills nothing";
    EXPECT_EQ(label.text, "");
}

TEST_F(SmallWidgets, AProgressMarkerShowsTheObjectsOfItsStateAlone) {
    const std::vector<Ref<SceneObject>> looks = Objects(3, "Look");
    auto& marker = Make<ProgressBarMarker>("Marker", [&](ProgressBarMarker& created) {
        using S = ProgressBarMarker::MarkerState;
        // Two entries share Win, so one state can show several objects. Lose has no entry, and
        // switching to it hides them all.
        created.components = {{S::Lock, looks[0]}, {S::Win, looks[1]}, {S::Win, looks[2]}};
    });
    marker.Initialize(ProgressBarMarker::MarkerState::Win);
    EXPECT_FALSE(looks[0]->IsActive());
    EXPECT_TRUE(looks[1]->IsActive());
    EXPECT_TRUE(looks[2]->IsActive());
    marker.Initialize(ProgressBarMarker::MarkerState::Lose);
    for (const auto& look : looks) EXPECT_FALSE(look->IsActive());
}

TEST_F(SmallWidgets, AScenarioMarkerSwitchesStateAfterItsDelayOrAtOnce) {
    using S = ScenarioMarker::State;
    const std::vector<Ref<SceneObject>> looks = Objects(2, "Look");
    auto& marker = Make<ScenarioMarker>("Marker", [&](ScenarioMarker& created) {
        // Active shows its object after 0.5 s and Completed after 1 s; Failed is left out on
        // purpose for the check below.
        created.stateInfos = {{S::Active, 0.5f, {}, {looks[0]}}, {S::Completed, 1, {}, {looks[1]}}};
    });
    EXPECT_FALSE(looks[0]->IsActive()) << "every state starts hidden";
    EXPECT_FALSE(looks[1]->IsActive());

    marker.SetState(S::Active, false);
    StepSeconds(0.4f);
    EXPECT_FALSE(looks[0]->IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(looks[0]->IsActive());

    marker.SetState(S::Failed, false);
    EXPECT_TRUE(looks[0]->IsActive()) << "a state without an info changes nothing";

    marker.SetState(S::Completed, false);
    // The old state's object goes at once, although the new one is still waiting out its delay.
    EXPECT_FALSE(looks[0]->IsActive());
    StepSeconds(0.5f);
    marker.SetState(S::Active, true);
    EXPECT_TRUE(looks[0]->IsActive());
    // This reaches 1.5 s after Completed was asked for, past its 1 s delay, so a switch still
    // pending would have shown by now.
    StepSeconds(1);
    EXPECT_FALSE(looks[1]->IsActive()) << "the switch still waiting was cancelled";
}

}  // namespace
