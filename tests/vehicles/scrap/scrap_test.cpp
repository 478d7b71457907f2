// Scrap and the areas that count it: the states by count, the outline rules of the areas to fill and to clear, a
// piece of several colliders pushed in and out on the real physics, and an area's look as its type picks it.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "foundation/kit/render/custom_outline.h"
#include "support/game_test.h"
#include "vehicles/scrap/scrap.h"
#include "vehicles/scrap/scrap_container.h"

namespace {

using Game::Scrap::Scrap;
using Game::Scrap::ScrapContainer;
using State = ScrapContainer::ContainerState;
using Type = ScrapContainer::ContainerType;

// Tests how areas count scrap pieces and what that does to the pieces' outlines and the area's own
// look. The state rules are driven by adding and removing pieces directly, with the pieces lying
// outside the area, so no physics contact interferes. One test instead moves a kinematic piece
// through the trigger and lets the physics report its colliders. Both builders assemble their
// object while it is inactive and wake it complete, and an area additionally has to be activated
// before its trigger counts anything.
class ScrapTest : public GameTest {
protected:
    /// The outlines' switch time is the game's.
    ScrapTest() { UseShippedContent(); }

    /// A piece with a body, a 0.6 m box per collider (each on a child object of its own, side by side along x) and
    /// an outline.
    Scrap& Piece(const Vec3& at, int colliders = 1, PhysicsMaterial* material = nullptr) {
        SceneObject& piece = GetWorld().CreateObject("Piece");
        piece.SetActive(false);
        piece.SetPosition(at);
        piece.Add<Body>();
        for (int i = 0; i < colliders; ++i) {
            SceneObject& part = GetWorld().CreateObject("Part", &piece);
            // Each box is centred 0.3 m up, so it rests on the ground. Two of them reach from 0.3
            // m left of the piece's origin to 0.9 m right of it.
            part.SetLocalPosition({i * 0.6f, 0.3f, 0});
            part.Add<BoxCollider>()->SetSize(Vec3(0.6f));
        }
        auto* scrap = piece.Add<Scrap>();
        scrap->outline = piece.Add<OutlineSystem::CustomOutline>();
        scrap->physicsMaterial = material;
        piece.SetActive(true);
        return *scrap;
    }
    /// A 4 m square area on the ground, its trigger on its own object.
    ScrapContainer& Area(const Vec3& at, Type type, int capacity = 2, int threshold = 0) {
        SceneObject& area = GetWorld().CreateObject("Area");
        area.SetActive(false);
        area.SetPosition(at);
        auto* box = area.Add<BoxCollider>();
        box->SetSize({4, 1, 4});
        // Raising the centre by half the height puts the trigger between 0 and 1 m above the
        // ground. Along x and z it reaches 2 m to each side.
        box->SetCenter({0, 0.5f, 0});
        box->SetTrigger(true);
        auto* container = area.Add<ScrapContainer>();
        container->capacity = capacity;
        container->amountThreshold = threshold;
        area.SetActive(true);
        container->SetContainerType(type);
        return *container;
    }
    /// Whether its outline stands out once any switch has run its course.
    bool Outlined(const Scrap& piece) {
        // An outline's width changes over time, so every call advances the whole world by a second
        // before reading it.
        StepSeconds(1);
        return piece.outline->Width() > 0;
    }
};

TEST_F(ScrapTest, AnAreaToFillIsFullOnlyAboveItsCapacityAndTakesTheOutlinesOffWhatItHolds) {
    ScrapContainer& area = Area(Vec3(0), Type::FillMe);
    EXPECT_EQ(area.CurrentState().Get(), State::None) << "no state before the first piece";
    std::vector<Scrap*> pieces;
    for (int i = 0; i < 3; ++i) {
        // The pieces lie at z = 10, far outside the 2 m reach of the area, so only the direct
        // calls below change the count.
        pieces.push_back(&Piece({i * 2.0f, 0, 10}));
        // The outline is switched on by hand first, so that finding it off later shows the area's
        // doing.
        pieces.back()->SwitchEffect(true);
    }
    // The capacity is 2 and the threshold 0: one and two pieces are above the threshold, and only
    // the third exceeds the capacity.
    const State expected[] = {State::AboveThreshold, State::AboveThreshold, State::Full};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(area.TryAddScrap(*pieces[i]));
        EXPECT_EQ(area.CurrentState().Get(), expected[i]);
        EXPECT_FALSE(Outlined(*pieces[i]));
    }
    EXPECT_FALSE(area.TryAddScrap(*pieces[0])) << "each piece counts once";
    EXPECT_EQ(area.ScrapCount(), 3);
    // Going from three pieces to two brings the count back to the capacity, which no longer counts
    // as full.
    EXPECT_TRUE(area.TryRemoveScrap(*pieces[2]));
    EXPECT_EQ(area.CurrentState().Get(), State::AboveThreshold);
    EXPECT_FALSE(area.TryRemoveScrap(*pieces[2])) << "not inside any more";
}

TEST_F(ScrapTest, AnAreaToClearOutlinesWhatIsLeftOnceAtItsThresholdAndNeverTheLastPieceOut) {
    // With a threshold of 1, two pieces are above it, one piece counts as under it and none as
    // empty.
    ScrapContainer& area = Area(Vec3(0), Type::ClearMe, 2, 1);
    Scrap& first = Piece({0, 0, 10});
    Scrap& second = Piece({2, 0, 10});
    std::vector<State> heard;
    int exits = 0;
    // Observing delivers the current state at once, which is why the list of heard states begins
    // with None before any piece is added.
    area.Observe(area.CurrentState(), [&heard](State state) { heard.push_back(state); });
    area.Listen(area.OnScrapExit(), [&exits](ScrapContainer&, Scrap&) { ++exits; });
    area.TryAddScrap(first);
    area.TryAddScrap(second);
    EXPECT_EQ(area.CurrentState().Get(), State::AboveThreshold);
    first.SwitchEffect(true);
    second.SwitchEffect(true);

    area.TryRemoveScrap(first);
    EXPECT_EQ(area.CurrentState().Get(), State::UnderThreshold);
    EXPECT_FALSE(Outlined(first)) << "the piece pushed out";
    EXPECT_TRUE(Outlined(second)) << "the piece still to push";

    area.TryRemoveScrap(second);
    EXPECT_EQ(area.CurrentState().Get(), State::Empty);
    EXPECT_FALSE(Outlined(second)) << "the last piece out loses its outline too";
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(heard, (std::vector<State>{State::None, State::UnderThreshold, State::AboveThreshold,
                                         State::UnderThreshold, State::Empty}));
}

TEST_F(ScrapTest, APieceCountsOnceFromItsFirstColliderInAndNoMoreOnceOneIsOutOnTheRealPhysics) {
    PhysicsMaterial& metal = GetWorld().Assets().Create<PhysicsMaterial>("metal");
    metal.friction = 0.35f;
    metal.bounce = 0.05f;
    ScrapContainer& area = Area(Vec3(0), Type::FillMe);
    // At x = -3 the two boxes span -3.3 to -2.1, just short of the area's edge at -2.
    Scrap& piece = Piece({-3, 0, 0}, 2, &metal);
    ASSERT_EQ(piece.Colliders().size(), 2u);
    for (const Ref<Collider>& collider : piece.Colliders()) {
        EXPECT_FLOAT_EQ(collider->Friction(), 0.35f);
        EXPECT_FLOAT_EQ(collider->Bounce(), 0.05f);
    }
    // A kinematic body goes exactly where it is moved, so gravity and friction cannot shift the
    // positions the checks rely on.
    piece.Host().Find<Body>()->SetKinematic(true);
    int entries = 0;
    area.Listen(area.OnScrapEnter(), [&entries](ScrapContainer&, Scrap&) { ++entries; });
    const auto moveTo = [&](float x) {
        piece.Host().Find<Body>()->MoveTo({Vec3(x, 0, 0)});
        // Three frames are about 0.05 s, time for fixed steps to carry out the move and report the
        // trigger contacts.
        Step(3);
    };

    // Here the boxes span -0.8 to 0.4, wholly inside, so only the missing activation keeps the
    // count at zero.
    moveTo(-0.5f);
    EXPECT_EQ(entries, 0) << "an area that is not switched on counts nothing";
    area.Activate();
    // Activation alone counts nothing yet: the steps let the physics find the overlap with the
    // trigger that was just enabled.
    Step(3);
    EXPECT_EQ(area.ScrapCount(), 1) << "what already lies inside counts once switched on";
    moveTo(0.5f);
    EXPECT_EQ(area.ScrapCount(), 1) << "both colliders inside, one piece";
    EXPECT_EQ(entries, 1);
    // The second box spans 2.1 to 2.7 and has left the area, while the first spans 1.5 to 2.1 and
    // still overlaps it.
    moveTo(1.8f);  // the second collider's box now reaches past the edge at 2 m
    EXPECT_EQ(area.ScrapCount(), 0) << "one collider out takes the piece out";
    area.Deactivate();
    // The piece returns to a place where it was counted before, so a count of zero here can only
    // come from the switched-off area.
    moveTo(-0.5f);
    EXPECT_EQ(area.ScrapCount(), 0) << "a switched-off area hears nothing";
}

TEST_F(ScrapTest, AnAreaShowsTheLookOfItsTypeWhileSwitchedOn) {
    SceneObject& host = GetWorld().CreateObject("Area");
    host.SetActive(false);
    host.Add<BoxCollider>()->SetTrigger(true);
    auto* area = host.Add<ScrapContainer>();
    const auto effect = [this, &host](const char* name) {
        SceneObject& look = GetWorld().CreateObject(name, &host);
        return look.Add<ParticleSystem>();
    };
    // Both looks are assigned before the host wakes, because waking is what hides them until the
    // area is activated.
    area->clearAreaFX = effect("Clear");
    area->fillAreaFX = effect("Fill");
    host.SetActive(true);
    EXPECT_FALSE(host.Find<BoxCollider>()->IsEnabled()) << "off until a step switches it on";
    EXPECT_FALSE(area->clearAreaFX->Host().IsActive());
    EXPECT_FALSE(area->fillAreaFX->Host().IsActive());

    // Choosing ClearMe and then None separates the stored type from the look: the type changes
    // twice, the picked look only once.
    area->SetContainerType(Type::ClearMe);
    area->SetContainerType(Type::None);
    EXPECT_EQ(area->Type(), Type::None) << "stored";
    area->Activate();
    EXPECT_TRUE(host.Find<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(area->clearAreaFX->Host().IsActive()) << "None kept the look picked before";
    EXPECT_TRUE(area->clearAreaFX->IsPlaying());
    EXPECT_FALSE(area->fillAreaFX->Host().IsActive());
    area->Deactivate();
    Step();
    EXPECT_FALSE(host.Find<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(area->clearAreaFX->Host().IsActive()) << "without an animation it hides at once";
}

}  // namespace
