// The look of a target area: hidden at creation, shown and hidden after its delays, one arrow per show.
#include "levels/scenario/zone_visual.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using Game::Scenario::ZoneVisual;

// The four delays are short and mostly different, so a test can look between two of them and tell
// which one has run out.
class ZoneLook : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteContent("arrow", "return object { name = 'Arrow' }");
    }
    ZoneVisual& Visual() {
        // The zone needs a parent because the arrow is hung beside the zone, under that same
        // parent, and not under the zone itself.
        SceneObject& parent = GetWorld().CreateObject("Spot");
        SceneObject& object = GetWorld().CreateObject("Zone", &parent);
        auto* visual = object.Add<ZoneVisual>();
        visual->arrowTemplate = GetWorld().Assets().Load<Template>("arrow");
        visual->showDelay = 0.5f;
        visual->arrowShowDelay = 1;
        visual->hideDelay = 0.5f;
        visual->arrowHideDelay = 0.25f;
        return *visual;
    }
};

// The first show is at 0 s and the second at 0.6 s, so their arrows are due at 1 s and 1.6 s. At
// 1.7 s both timers have run out, yet just the second arrow may be visible.
TEST_F(ZoneLook, ItShowsAfterItsDelaysAndOnlyTheNewestArrowIsShownAndHidden) {
    ZoneVisual& visual = Visual();
    EXPECT_FALSE(visual.Host().IsActiveSelf()) << "hidden at creation";
    SceneObject& point = GetWorld().CreateObject("Point");
    point.SetPosition(Vec3(3, 0, 4));
    visual.Show(&point);
    // The arrow exists as soon as Show returns, though it stays inactive until its own delay is
    // over.
    SceneObject* first = visual.Arrow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), visual.Host().Parent());
    EXPECT_EQ(first->Position(), Vec3(3, 0, 4));
    StepSeconds(0.6);
    EXPECT_TRUE(visual.Host().IsActiveSelf());
    EXPECT_FALSE(first->IsActiveSelf());
    visual.Show(nullptr);
    SceneObject* second = visual.Arrow();
    EXPECT_NE(second, first);
    StepSeconds(1.1);
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_FALSE(first->IsActiveSelf()) << "the first show's arrow timer found a newer arrow";

    // Arrow and zone go separately: the arrow after 0.25 s, seen at 0.3 s, and the zone after 0.5
    // s, seen at 0.6 s.
    visual.Hide();
    StepSeconds(0.3);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_TRUE(visual.Host().IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(visual.Host().IsActiveSelf());
}

// There is no arrow yet, so Hide has to cope with a null one. The 1 s is longer than both hide
// delays, so a late timer would show up.
TEST_F(ZoneLook, HideWithoutShowLeavesItHidden) {
    ZoneVisual& visual = Visual();
    visual.Hide();
    StepSeconds(1);
    EXPECT_FALSE(visual.Host().IsActiveSelf());
    EXPECT_FALSE(visual.Arrow());
}

}  // namespace
