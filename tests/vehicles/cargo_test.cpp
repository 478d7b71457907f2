// Cargo and its zones: the delivery watch, where a zone puts a dropped load, the zone's life, a load's ride on a
// crane, the lift around a skin change and the log conveyor.
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/scene.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/kit/render/outline_manager.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_container_change_skin_helper.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/log_conveyor.h"
#include "vehicles/cargo/sorting_cargo_container.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/physics/global_vehicle_settings.h"

namespace {

using namespace Game::CargoSystem;

class Cargo : public GameTest {
protected:
    /// The outlines' materials and settings are the game's.
    Cargo() { UseShippedContent(); }

    /// A 1 m crate with a body, its collider listed, a layer changer over it and a bounds collider.
    CargoItem& Crate(const char* name, const Vec3& at) {
        SceneObject& crate = GetWorld().CreateObject(name);
        // The crate is put together while inactive and switched on last, when its components are
        // wired to each other.
        crate.SetActive(false);
        crate.SetPosition(at);
        auto* body = crate.Add<Body>();
        auto* box = crate.Add<BoxCollider>();
        auto* changer = crate.Add<RecursiveLayerChanger>();
        changer->root = &crate;
        auto* outline = crate.Add<OutlineSystem::CustomOutline>();
        auto* item = crate.Add<CargoItem>();
        item->outline = outline;
        item->cargoRigidBody = {body};
        item->cargoCollider = {box};
        item->boundsCollider = box;
        item->layerChanger = changer;
        crate.SetActive(true);
        return *item;
    }
    /// A 4 m by 6 m zone at `at`, turned `yaw` degrees, with a trigger area and a solid kerb.
    CargoContainer& Zone(const Vec3& at, std::vector<CargoItem*> items = {}, float yaw = 0) {
        SceneObject& zone = GetWorld().CreateObject("Zone");
        // Inactive until the area and the items are set, because the zone closes itself and makes
        // its items unavailable as it starts.
        zone.SetActive(false);
        zone.SetPose(at, FromEuler({0, yaw, 0}));
        SceneObject& area = GetWorld().CreateObject("Area", &zone);
        auto* box = area.Add<BoxCollider>();
        box->SetSize({4, 1, 6});
        box->SetTrigger(true);
        SceneObject& kerb = GetWorld().CreateObject("Kerb", &zone);
        // The kerb is 0.4 m wide around x = 2.2, so it runs from 2.0 to 2.4 and borders the 4 m
        // wide area without overlapping it. Being solid, it counts as a border, which the trigger
        // area does not.
        kerb.SetLocalPosition({2.2f, 0.2f, 0});
        kerb.Add<BoxCollider>()->SetSize({0.4f, 0.4f, 6});
        auto* container = zone.Add<CargoContainer>();
        container->containerArea = box;
        for (CargoItem* item : items) container->cargoItems.emplace_back(item);
        zone.SetActive(true);
        return *container;
    }
    static CargoState StateOf(const CargoItem& item) { return item.CurrentState().Get(); }
};

TEST_F(Cargo, AZoneStartsClosedWithItsItemsUnavailableUntilItsStepInitialisesIt) {
    CargoItem& log = Crate("log", {0, 1, 0});
    // Available beforehand, so that the UnAvailable found below can come only from the zone's
    // start.
    log.CurrentState().Set(CargoState::Available);
    CargoContainer& zone = Zone({0, 0, 0}, {&log, nullptr});
    EXPECT_EQ(zone.CargoItems().size(), 1u) << "missing entries are dropped";
    EXPECT_EQ(StateOf(log), CargoState::UnAvailable);
    EXPECT_FALSE(zone.containerArea->IsEnabled());
    EXPECT_FALSE(zone.Host().FindChild("Kerb")->Find<BoxCollider>()->IsEnabled());
    // No snap point was set, so the zone's own object serves as one.
    EXPECT_EQ(zone.SnapPoint(), &zone.Host());

    SceneObject& step = GetWorld().CreateObject("Step");
    // Opens the zone for a step: the items become available and remember the step's object as
    // their root. Finished takes the availability back.
    zone.Initialize(&step);
    EXPECT_EQ(StateOf(log), CargoState::Available);
    EXPECT_EQ(log.InitRoot(), &step);
    zone.SwitchBorders(true);
    EXPECT_TRUE(zone.Host().FindChild("Kerb")->Find<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(zone.containerArea->IsEnabled()) << "the area is a trigger, no border";
    zone.Finished();
    EXPECT_EQ(StateOf(log), CargoState::UnAvailable);
}

TEST_F(Cargo, ADeliveryIsTakenInOnceTheItemIsDroppedAndTheWatchEndsWithIt) {
    // Both orders must end alike. An item that is already dropped is taken in during the call
    // itself; one still in transport is watched, and taken in when its state turns to Dropped.
    // Each turn makes its own crate and zones.
    for (const bool droppedFirst : {true, false}) {
        SCOPED_TRACE(droppedFirst ? "dropped before the call" : "dropped after the call");
        CargoItem& crate = Crate("crate", {0, 1, 0});
        CargoContainer& target = Zone({0, 0, 10});
        CargoContainer& other = Zone({10, 0, 0});
        crate.CurrentState().Set(CargoState::Transportation);
        if (droppedFirst) crate.FinishTransportation();
        target.AddCargoItem(crate);
        EXPECT_EQ(target.ContainsCargo(crate), droppedFirst);
        if (!droppedFirst) crate.FinishTransportation();
        EXPECT_TRUE(target.ContainsCargo(crate));
        // Being taken in moves the item on from Dropped, so a delivered load cannot be picked up
        // again at once.
        EXPECT_EQ(StateOf(crate), CargoState::UnAvailable);

        // Taken again and dropped elsewhere: the first zone's watch is over, so it lists the item once only.
        target.RemoveCargoItem(crate);
        crate.StartTransportation();
        // The crate is in transport again, so this call only starts a watch. The drop that follows
        // would also reach the first zone if its watch were still running.
        other.AddCargoItem(crate);
        crate.FinishTransportation();
        EXPECT_FALSE(target.ContainsCargo(crate));
        EXPECT_EQ(other.CargoItems().size(), 1u);
    }
}

TEST_F(Cargo, AnEarlierWatchGoesOnUntilItsOwnItemIsDropped) {
    CargoItem& first = Crate("first", {0, 1, 0});
    CargoItem& second = Crate("second", {2, 1, 0});
    CargoContainer& target = Zone({0, 0, 10});
    // Neither crate has been dropped yet, so both calls start watches side by side. The second
    // must not replace the first, or the first crate's drop would go unnoticed.
    target.AddCargoItem(first);
    target.AddCargoItem(second);
    first.FinishTransportation();
    second.FinishTransportation();
    EXPECT_TRUE(target.ContainsCargo(first));
    EXPECT_TRUE(target.ContainsCargo(second));
    // A step's start ends the latest watch.
    CargoItem& third = Crate("third", {4, 1, 0});
    target.AddCargoItem(third);
    // The drop comes after the step has started, so it finds no watch and the zone stays without
    // the third crate.
    target.Initialize(nullptr);
    third.FinishTransportation();
    EXPECT_FALSE(target.ContainsCargo(third));
}

TEST_F(Cargo, TheOutlineShowsExactlyWhileTheItemMayBeTaken) {
    CargoItem& lying = Crate("lying", {0, 1, 0});
    CargoItem& held = Crate("held", {2, 1, 0});
    CargoItem& carried = Crate("carried", {4, 1, 0});
    CargoItem& dropped = Crate("dropped", {6, 1, 0});
    CargoContainer& source = Zone({0, 0, 0}, {&lying, &held, &carried, &dropped});
    // Makes all four items available. The lines below then move three of them on to UnAvailable,
    // Transportation and Dropped, which leaves only the lying one to be taken.
    source.Initialize(nullptr);
    held.CurrentState().Set(CargoState::UnAvailable);
    carried.StartTransportation();
    dropped.StartTransportation();
    dropped.FinishTransportation();
    // An outline counts as shown by its width, whatever its colour.
    const auto shown = [](const CargoItem& item) { return item.outline->Width() > 0; };
    // The first turn checks the effect as Initialize left it, without a switch. The call at the
    // end of a turn sets up the next one: off for the second, on for the third.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "effect on" : "effect off");
        // A second of frames passes before the checks, so that the outlines can follow the switch.
        StepSeconds(1);
        EXPECT_EQ(shown(lying), on);
        EXPECT_FALSE(shown(held));
        EXPECT_FALSE(shown(carried));
        EXPECT_FALSE(shown(dropped));
        source.SwitchCargoEffect(!on);
    }
    lying.SetActiveOutline();
    EXPECT_EQ(lying.outline->GetColor(), OutlineSystem::OutlineManager::Instance().CargoItemActiveColor());
}

TEST_F(Cargo, NearestPointsAreUsedOnceEachAndThenTheAreaTakesTheDrop) {
    CargoContainer& zone = Zone({0, 0, 0});
    zone.dropCargoType = DropCargoType::OnNearestPoint;
    {
        // The recorder makes the expected error harmless within this block only. Once it is gone,
        // an error from the two drops on free points below would fail the test.
        LogRecorder log;
        EXPECT_EQ(zone.GetDropPoint({5, 0, 5}), Vec3(0));
        EXPECT_TRUE(log.Has(Log::Level::Error, "CargoPoints is empty"));
    }
    const auto point = [&](const Vec3& at) {
        SceneObject& mark = GetWorld().CreateObject("Point", &zone.Host());
        mark.SetLocalPosition(at);
        zone.cargoPoints.push_back({&mark, true});
    };
    // The first two points lie 1 m to either side of the first hit, which makes the tie. The third
    // is marked as taken before any drop.
    point({-1, 0, 2});
    point({1, 0, 2});
    point({1, 0, -2});
    zone.cargoPoints[2].available = false;
    EXPECT_EQ(zone.GetDropPoint({0, 0, 2}), Vec3(-1, 0, 2)) << "a tie keeps the earlier point";
    // The first drop used up the point at (-1, 0, 2). From this hit it would be 8.1 m away and the
    // taken third point 6.7 m, both nearer than the 9.2 m to the point returned, so availability
    // goes before distance.
    EXPECT_EQ(zone.GetDropPoint({-5, 0, -5}), Vec3(1, 0, 2)) << "the one left, wherever the hit lies";
    LogRecorder log;
    // Moved off the zone's own position, so that the result shows which of the two is the
    // fallback.
    zone.containerArea->Host().SetLocalPosition({0, 0.5f, 0});
    // The hit lies exactly on the third point, yet that one is not available and the others are
    // used, so the area's position is returned with an error.
    EXPECT_EQ(zone.GetDropPoint({1, 0, -2}), Vec3(0, 0.5f, 0));
    EXPECT_TRUE(log.Has(Log::Level::Error, "CargoPoints does not contain available point"));
}

TEST_F(Cargo, TheDropRulesPlaceALoadOnTheZone) {
    CargoContainer& zone = Zone({10, 0, 0}, {}, 90);  // local z runs along world x
    // With the zone turned by 90 degrees, an offset of 1 along local z puts the area's middle at
    // world (11, 0.5, 0). The turn and the offset make the rules give different points, so that a
    // mix-up of axes or of zone and area shows.
    zone.containerArea->Host().SetLocalPosition({0, 0.5f, 1});
    zone.SwitchCollider(true);
    // In the zone's own axes this hit is (-1.5, 0.5, 1). The centre line rule sets the last number
    // to 0, which turned back into the world is (10, 0.5, 1.5).
    const Vec3 hit{11, 0.5f, 1.5f};
    struct Case {
        DropCargoType rule;
        Vec3 expected;
    } cases[] = {
        {DropCargoType::OnlyCenter, {11, 0.5f, 0}},           // the area's middle
        {DropCargoType::OnAnyCenterPoint, {10, 0.5f, 1.5f}},  // the hit, moved onto the centre line
        {DropCargoType::OnAnyPoint, hit},
        {DropCargoType::None, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        zone.dropCargoType = c.rule;
        const Vec3 drop = zone.GetDropPoint(hit);
        // Compared by distance, since turning a point into the zone's axes and back leaves small
        // rounding errors.
        EXPECT_NEAR(glm::distance(drop, c.expected), 0, 1e-4f) << drop.x << " " << drop.y << " " << drop.z;
    }
}

TEST_F(Cargo, ACarriedLoadIsKinematicOutOfTheCastsOfItsLyingLayerAndLandsAsBefore) {
    Physics& physics = GetWorld().System<Physics>();
    const int lying = GetWorld().LayerIndex("CargoItem");
    const int carried = GetWorld().LayerIndex("IgnoreProjector");
    CargoItem& crate = Crate("crate", {0, 1, 0});
    crate.ChangeLayer(lying);
    // The mask holds the lying layer alone, so this ray from 10 m up can find the crate only while
    // its collider is on that layer. No frame is run between the casts, so a layer change has to
    // reach the physics at once.
    const auto found = [&] { return physics.CastRay({{0, 10, 0}, -Axes::Up}, 20, {.layers = 1u << lying}); };
    ASSERT_TRUE(found());
    crate.ChangeLayer(carried);
    crate.StartTransportation();
    EXPECT_FALSE(found()) << "in the same frame";
    EXPECT_EQ(StateOf(crate), CargoState::Transportation);
    EXPECT_TRUE(crate.cargoRigidBody[0]->IsKinematic());
    EXPECT_TRUE(crate.cargoCollider[0]->IsTrigger());
    // The layer goes back before the transport ends, so the crate is on its lying layer when it
    // becomes solid and dynamic again.
    crate.ChangeLayer(lying);
    crate.FinishTransportation();
    EXPECT_TRUE(found());
    EXPECT_EQ(StateOf(crate), CargoState::Dropped);
    EXPECT_FALSE(crate.cargoRigidBody[0]->IsKinematic());
    EXPECT_FALSE(crate.cargoCollider[0]->IsTrigger());

    Body& extra = *GetWorld().CreateObject("extra").Add<Body>();
    crate.AddRigidBody(extra);
    EXPECT_TRUE(crate.TryRemoveRigidbody(extra));
    // A body that is no longer listed gives false and is no error.
    EXPECT_FALSE(crate.TryRemoveRigidbody(extra));
}

TEST_F(Cargo, AnItemWithoutBoundsSaysSoAndHasNoSize) {
    CargoItem& crate = Crate("crate", {0, 1, 0});
    Step();
    ASSERT_TRUE(crate.Size());
    EXPECT_NEAR(crate.Size()->Size().y, 1, 1e-3f);
    // Without its bounds collider the item returns an empty size and logs an error with its
    // object's name, so callers must check the size before they use it.
    crate.boundsCollider = nullptr;
    LogRecorder log;
    EXPECT_FALSE(crate.Size());
    EXPECT_TRUE(log.Has(Log::Level::Error, "crate has no bounds collider"));
}

TEST_F(Cargo, ASkinChangeLiftsTheLoadsClearAndHoldsThemUntilTheNewSkinIsIn) {
    CargoItem& a = Crate("a", {0, 1, 0});
    CargoItem& b = Crate("b", {2, 1, 0});
    CargoContainer& bed = Zone({0, 0, 0}, {&a, &b});
    auto* helper = GetWorld().CreateObject("Truck").Add<Game::Vehicle::CargoContainerChangeSkinHelper>();
    helper->container = &bed;
    // Raises the loads by 0.2 m, from 1.0 to 1.2, and makes their bodies kinematic.
    helper->PrepareToApplySkin(VehicleVariantType::Default);
    for (CargoItem* item : {&a, &b}) {
        EXPECT_NEAR(item->Host().Position().y, 1.2f, 1e-5f);
        EXPECT_TRUE(item->cargoRigidBody[0]->IsKinematic());
    }
    // A body left dynamic would begin to fall during these ten frames and miss the narrow
    // tolerance.
    Step(10);
    EXPECT_NEAR(a.Host().Position().y, 1.2f, 1e-5f) << "held where it was lifted";
    // The new skin is in, so the loads become dynamic again and may settle on it.
    helper->ApplySkin(VehicleVariantType::Default);
    EXPECT_FALSE(a.cargoRigidBody[0]->IsKinematic());
    EXPECT_FALSE(b.cargoRigidBody[0]->IsKinematic());
}

TEST_F(Cargo, TheLatestOfAShowAndAHideDecidesTheZoneMarker) {
    CargoContainer& zone = Zone({0, 0, 0});
    SceneObject& marker = GetWorld().CreateObject("Marker", &zone.Host());
    zone.visualFX = marker.Add<ParticleSystem>();
    // The two waits of 0.3 s below lie on either side of this delay: after the first the marker
    // must still be hidden, after the second, at 0.6 s, it must be shown.
    zone.showDelay = 0.5f;
    zone.HideZone();
    Step();
    EXPECT_FALSE(marker.IsActive());
    zone.ShowZone();
    StepSeconds(0.3);
    EXPECT_FALSE(marker.IsActive());
    StepSeconds(0.3);
    EXPECT_TRUE(marker.IsActive());
    // Hiding has no delay; one frame is enough.
    zone.HideZone();
    Step();
    EXPECT_FALSE(marker.IsActive());
    // A quick take and drop: the hide comes before the delayed show is due.
    zone.ShowZone();
    zone.HideZone();
    // Waits well past the 0.5 s delay, so a show left pending would have come through by now.
    StepSeconds(1);
    EXPECT_FALSE(marker.IsActive());
}

class Conveyor : public Cargo {
protected:
    /// A closed 20 m square track of straight segments, its spikes under their own root.
    LogConveyor& Build(int spikes, bool withPath = true) {
        SceneObject& yard = GetWorld().CreateObject("Conveyor");
        yard.SetActive(false);
        yard.SetPosition({0, 1, 0});
        SceneObject& root = GetWorld().CreateObject("Spikes", &yard);
        for (int i = 0; i < spikes; ++i) {
            SceneObject& spike = GetWorld().CreateObject("Spike", &root);
            // Kinematic, so that gravity does not move the spikes and their positions come from
            // the conveyor alone.
            spike.Add<Body>()->SetKinematic(true);
            spike.Add<BoxCollider>()->SetSize(Vec3(0.2f));
        }
        auto* conveyor = yard.Add<LogConveyor>();
        conveyor->spikesRoot = &root;
        conveyor->speed = 2;
        // The first spike starts 1 m along the track, not at its first corner.
        conveyor->startOffset = 1;
        if (withPath) {
            // The first corner is repeated at the end to close the track; four sides of 5 m make
            // the 20 m.
            const Vec3 corners[] = {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}, {0, 0, 0}};
            // The path takes one starting point and then three points a side: at a third, at two
            // thirds and at the end. The first side gives x = 0, 1.67, 3.33 and 5, and the whole
            // track has 13 points.
            for (int i = 0; i < 4; ++i) {
                const Vec3 from = corners[i], to = corners[i + 1];
                if (i == 0) conveyor->path.push_back(from);
                conveyor->path.insert(conveyor->path.end(),
                                      {glm::mix(from, to, 1 / 3.0f), glm::mix(from, to, 2 / 3.0f), to});
            }
        }
        yard.SetActive(true);
        return *conveyor;
    }
};

TEST_F(Conveyor, FourSpikesOnATwentyMetreTrackKeepFiveMetresApartAsTheyGoRound) {
    LogConveyor& conveyor = Build(4);
    ASSERT_NEAR(conveyor.Path().Length(), 20, 1e-3f);
    const std::vector<SceneObject*>& spikes = conveyor.spikesRoot->Children();
    for (double seconds : {1.0, 7.3}) {
        StepSeconds(seconds);
        // Each spike stands on the track, a quarter of the way round from the one before.
        const double steps = GetWorld().Time().physicsSteps;
        // Distance is counted from the physics steps that really ran, at 2 m/s and 0.02 s each,
        // because frames of 1/60 s do not line up with them. 50 steps give 1 + 2 * 50 * 0.02 = 3
        // m.
        const float travelled = 1 + 2 * static_cast<float>(steps) * 0.02f;
        for (size_t i = 0; i < spikes.size(); ++i) {
            // The spacing is 20 m / 4 = 5 m, and Repeat wraps a spike past the end back to the
            // start: with 17.6 m travelled, the second spike is at 22.6, which is 2.6 m. The path
            // is local to the conveyor, so the point is also raised by the yard's 1 m.
            const Vec3 expected =
                conveyor.Host().TransformPoint(conveyor.Path().PointAt(Repeat(travelled + 5.0f * i, 20)));
            EXPECT_NEAR(glm::distance(spikes[i]->Position(), expected), 0, 0.05f) << "spike " << i;
        }
    }
}

TEST_F(Conveyor, OneWithoutSpikesOrWithoutATrackMovesNothing) {
    // With no spikes there is no position to check; this one passes if a second of frames logs no
    // error.
    Build(0);
    LogConveyor& trackless = Build(2, false);
    StepSeconds(1);
    // The spikes were never placed within the yard, so standing still means staying at the yard's
    // own position.
    for (SceneObject* spike : trackless.spikesRoot->Children()) EXPECT_EQ(spike->Position(), Vec3(0, 1, 0));
}

class ShippedCargo : public Cargo {};

TEST_F(ShippedCargo, LoadsRestOnTheYardAndOnEachOtherAndZonesWaitClosed) {
    Draxel::VehiclePhysics::GlobalVehicleSettings::Instance();  // the layers' rules, as a level with a vehicle has them
    GetWorld().LoadScene("scenes/cargo_preview", World::LoadMode::Single);
    StepSeconds(0.5);
    std::vector<CargoItem*> loads;
    std::vector<CargoContainer*> zones;
    // Looks at the scene's root objects only; a load or zone placed below another object would be
    // missing from the counts.
    for (SceneObject* root : GetWorld().ActiveScene().Roots()) {
        if (auto* item = root->Find<CargoItem>()) loads.push_back(item);
        if (auto* zone = root->Find<CargoContainer>()) zones.push_back(zone);
    }
    ASSERT_EQ(loads.size(), 8u);
    ASSERT_EQ(zones.size(), 5u);
    const int lying = GetWorld().LayerIndex("CargoItem");
    for (CargoItem* item : loads) {
        SCOPED_TRACE(item->Host().Name());
        EXPECT_EQ(item->Host().Layer(), lying);
        EXPECT_EQ(item->RaycastPoints().size(), 5u);
        ASSERT_NE(item->ProjectorInfo(), nullptr);
        EXPECT_NE(item->ProjectorInfo()->ProjectorTexture(), nullptr);
        EXPECT_NE(item->outline, nullptr);
        // An assertion and not an expectation, as the size is read on the next line.
        ASSERT_TRUE(item->Size());
        EXPECT_NEAR(item->Size()->min.y, 0, 0.01f) << "on the ground, not in it";
    }
    for (CargoContainer* zone : zones) {
        EXPECT_EQ(zone->containerArea->Host().Layer(), GetWorld().LayerIndex("CargoContainer"));
        EXPECT_FALSE(zone->containerArea->IsEnabled());
        EXPECT_FALSE(zone->visualFX->Host().IsActive());
    }
    // A sorting container is also a CargoContainer, so the two bins are among the five zones and
    // are told apart by their dynamic type.
    const auto bins = std::count_if(zones.begin(), zones.end(), [](CargoContainer* zone) {
        return dynamic_cast<SortingCargoContainer*>(zone) != nullptr;
    });
    EXPECT_EQ(bins, 2);

    // A crate let go over another comes to rest on it; carried, it passes through the stack.
    const auto load = [&](CargoType type) {
        // Gives the first load of the type. The scene must hold one, since the result is
        // dereferenced at once.
        return *std::find_if(loads.begin(), loads.end(), [&](CargoItem* item) { return item->Type() == type; });
    };
    CargoItem& carrots = *load(CargoType::BoxWithCarrot);
    CargoItem& tomatoes = *load(CargoType::BoxWithTomato);
    carrots.ChangeLayer(GetWorld().LayerIndex("IgnoreProjector"));
    carrots.StartTransportation();
    // Put 0.3 m up, inside the other crate. If its body were dynamic or its collider solid,
    // gravity or the contact would move it during the next frames.
    carrots.Host().SetPosition(tomatoes.Host().Position() + Vec3(0, 0.3f, 0));
    StepSeconds(0.3);
    EXPECT_NEAR(carrots.Host().Position().y, 0.3f, 1e-3f) << "held, inside the other";
    // Lifted clear of the other crate before it becomes solid again; released while overlapping,
    // the two would be pushed apart instead of stacking.
    carrots.Host().SetPosition(tomatoes.Host().Position() + Vec3(0, 1.5f, 0));
    carrots.ChangeLayer(lying);
    carrots.FinishTransportation();
    StepSeconds(3);
    // Bottom against top: the crate has come down onto the other one, to within 2 cm.
    EXPECT_NEAR(carrots.Size()->min.y, tomatoes.Size()->max.y, 0.02f);
}

}  // namespace
