// Crashes and what counts as one: the damage rule on its own, the collision tracker's filter, real hits on the
// physics, the remote record, and props that come alive when hit.
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "foundation/kit/save_system/statistics.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/model/collision_handlers.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/model/level_border_collider.h"
#include "vehicles/model/physical_object.h"
#include "vehicles/modes/driver.h"

namespace {

using Game::Vehicle::DamageData;
using Game::Vehicle::DamageSettings;
using Game::Vehicle::PhysicalObject;

// Tests crash damage in layers: the rule in DamageSettings on its own, then the tracker's choice
// of what counts, then vehicles driven into real obstacles. Fly gives a vehicle its speed and Hit
// makes up a collision, which Rule passes to the settings and Heard to the tracker, so those tests
// need no real contact. Fly has to come before the hit it is meant for, because the rule judges
// the speed the vehicle already has. DamageSettings and Statistics are singletons, and some tests
// change them as they go.
class Damage : public VehicleTest {
protected:
    /// One step in the air at this forward speed, so that the vehicle has it as its velocity before a contact.
    void Fly(Rig& rig, float forwardSpeed) {
        Body& body = *rig.object->Find<Body>();
        body.SetVelocity(rig.object->Forward() * forwardSpeed);
        GetWorld().Step(FrameTime::FixedDeltaTime);
    }
    /// A collision of the rig's hull as the tracker hears it, with one contact of this normal.
    Collision Hit(const Rig& rig, Collider* other, const Vec3& normal) {
        // The returned Collision points at this member and does not own the contact, so the
        // contact has to outlive the call. A second Hit overwrites it, so use one collision before
        // making the next.
        _contact = {rig.Position(), Normalized(normal), -0.01f, 100};
        Body* otherBody = other ? other->AttachedBody() : nullptr;
        return {rig.object->Find<BoxCollider>(),
                other,
                rig.object->Find<Body>(),
                otherBody,
                Vec3(0),
                Vec3(0),
                {&_contact, 1}};
    }
    // No other collider is passed, so the answer rests on the vehicle, its speed and the normal,
    // not on what was hit.
    bool Rule(Rig& rig, const Vec3& normal, float* damage = nullptr) {
        DamageData data;
        const bool crash = DamageSettings::Instance().TryGetDamage(*rig.controller, Hit(rig, nullptr, normal), data);
        if (damage) *damage = data.Damage();
        return crash;
    }
    size_t Heard(Rig& rig, Collider* other, const Vec3& normal) {
        // Cleared first, so the count returned belongs to this hit alone.
        rig.damage->damages.clear();
        static_cast<PhysicsListener&>(*rig.damage).OnCollisionBegin(Hit(rig, other, normal));
        return rig.damage->damages.size();
    }

    ContactPoint _contact;
};

TEST_F(Damage, ACrashIsFastEnoughHeadOnAndNotFromBelow) {
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 50, 0});  // in the air: nothing but the test touches it
    Step();
    const Vec3 ahead = -rig.object->Forward();  // a wall ahead pushes back
    struct Case {
        float share;  // of the top speed, backwards when negative
        Vec3 normal;
        bool crash;
    };
    // Gives a unit normal of about (0.957, 0, -0.29), which meets the direction of travel with a
    // dot product of 0.29 and is too glancing. The normal (0.9, 0, -0.45) becomes about 0.447 once
    // normalised and counts, so the limit lies between the two.
    const float glancing = std::sqrt(1 - 0.29f * 0.29f);
    // Going forward, the speed limit lies between 0.65 and 0.75 of the top speed; in reverse it
    // lies between 0.85 and 0.95. The last normal is head-on enough at 0.6, above the 0.447 that
    // counts, so it is its upward part of 0.8 that must rule it out.
    for (const Case& expected :
         {Case{0.65f, ahead, false}, Case{0.75f, ahead, true}, Case{-0.85f, -ahead, false}, Case{-0.95f, -ahead, true},
          Case{1, {glancing, 0, -0.29f}, false}, Case{1, {0.9f, 0, -0.45f}, true}, Case{1, Axes::Up, false},
          Case{1, Normalized(Vec3(0, 0.8f, -0.6f)), false}}) {
        SCOPED_TRACE(testing::Message() << expected.share << " normal " << expected.normal.x << " " << expected.normal.y
                                        << " " << expected.normal.z);
        // Gear and direction of travel have to agree. A negative share is driven in reverse gear
        // and measured against backwardSpeed, so -0.95 means 95 percent of the reverse top speed.
        rig.controller->transmission.SetGear(expected.share < 0 ? -1 : 1);
        const float top = expected.share < 0 ? CarTuning.backwardSpeed : CarTuning.forwardSpeed;
        Fly(rig, expected.share * top);
        float damage = 0;
        EXPECT_EQ(Rule(rig, expected.normal, &damage), expected.crash);
        if (expected.crash) {
            EXPECT_EQ(damage, 0.5f);
        }
    }
    // With halving off, a crash costs a whole point instead of 0.5.
    DamageSettings::Instance().useHalfDamage = false;
    float damage = 0;
    rig.controller->transmission.SetGear(1);
    Fly(rig, 10);
    EXPECT_TRUE(Rule(rig, ahead, &damage));
    EXPECT_EQ(damage, 1);
}

TEST_F(Damage, AVehicleWithoutADriverOrATopSpeedTakesNone) {
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 50, 0});
    Step();
    // Speed is judged as a share of the top speed, and 10 / 0 would be infinite and pass any
    // limit. The rule has to answer no instead. Initialize runs again after the change so that the
    // driver is set up with the zero.
    rig.object->Find<Game::Vehicle::Driver>()->engine.maxForwardSpeed = 0;
    rig.driver->Initialize(rig.object->Find<Game::Vehicle::Driver>());
    LogRecorder log;
    Fly(rig, 10);
    EXPECT_FALSE(Rule(rig, -rig.object->Forward()));
    // With the driver gone the rule must still answer no, and without logging an error.
    GetWorld().Destroy(rig.driver);
    Step();
    Fly(rig, 10);
    EXPECT_FALSE(Rule(rig, -rig.object->Forward()));
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Damage, TheTrackerCountsWhatItHitsUnlessItIsItsOwnTrailer) {
    // The vehicles and props are placed apart from the truck in the air, so the hits counted below
    // are the ones Heard makes up.
    Rig truck = BuildVehicle(GetWorld(), TruckTuning, {0, 50, 0});
    Rig own = BuildTrailer(GetWorld(), {0, 50, -7.7f});
    Rig stranger = BuildTrailer(GetWorld(), {20, 50, 0});
    Step();
    truck.controller->trailer.AttachTrailer(*own.controller, true, 0, {}, false);
    SceneObject& wall = BuildBox(GetWorld(), "Wall", {0, 40, 0}, Vec3(1));
    SceneObject& marked = BuildBox(GetWorld(), "Marked", {0, 40, 5}, Vec3(1));
    marked.Add<Body>()->SetKinematic(true);
    marked.Add<Game::Vehicle::DamageObject>();
    SceneObject& border = BuildBox(GetWorld(), "Border", {0, 40, 15}, Vec3(1));
    border.Add<Game::Props::LevelBorderCollider>();
    SceneObject& pallet = GetWorld().CreateObject("Pallet");
    pallet.Add<Game::CargoSystem::ForkliftCargo>();
    SceneObject& boxes = BuildBox(GetWorld(), "Boxes", {0, 40, 20}, Vec3(1));
    // The cargo component sits on the parent while the collider that is hit belongs to the child,
    // so the tracker has to recognise the pallet from a part of it.
    boxes.SetParent(&pallet);
    SceneObject& crate = BuildBox(GetWorld(), "Crate", {0, 40, 10}, Vec3(1));
    crate.Add<Body>();
    auto* prop = crate.Add<PhysicalObject>();
    prop->rigidBody = crate.Find<Body>();
    Step();

    const Vec3 behind = truck.object->Forward();  // reversing into something behind
    truck.controller->transmission.SetGear(-1);
    // Full reverse speed and a head-on normal satisfy the damage rule for each hit below, so a
    // count of 0 comes from the tracker's filter. No step runs between those hits, so this one
    // call serves them all.
    Fly(truck, -TruckTuning.backwardSpeed);
    EXPECT_EQ(Heard(truck, own.object->Find<BoxCollider>(), behind), 0u) << "its own trailer";
    EXPECT_EQ(Heard(truck, stranger.object->Find<BoxCollider>(), behind), 1u) << "another vehicle's trailer";
    EXPECT_EQ(Heard(truck, wall.Find<BoxCollider>(), behind), 1u) << "static scenery";
    EXPECT_EQ(Heard(truck, marked.Find<BoxCollider>(), behind), 1u) << "a marked body";
    EXPECT_EQ(Heard(truck, border.Find<BoxCollider>(), behind), 0u) << "the level's border wall";
    EXPECT_EQ(Heard(truck, boxes.Find<BoxCollider>(), behind), 0u) << "a pallet standing on the floor";
    EXPECT_EQ(Heard(truck, crate.Find<BoxCollider>(), behind), 0u) << "a prop that does no damage";
    // The crate, speed and normal are the same as in the line before, so this flag alone makes the
    // difference.
    prop->applyDamageOnCollision = true;
    EXPECT_EQ(Heard(truck, crate.Find<BoxCollider>(), behind), 1u) << "one that does";
    stranger.object->Add<Game::Vehicle::DamageObject>();
    // The trailer now qualifies twice, as a vehicle and as a marked object, and each adds an
    // entry.
    EXPECT_EQ(Heard(truck, stranger.object->Find<BoxCollider>(), behind), 2u) << "a vehicle that is marked too";
    EXPECT_EQ(truck.damage->damages.front().damage, 0.5f);

    truck.damage->detectorColliders.clear();
    EXPECT_EQ(Heard(truck, wall.Find<BoxCollider>(), behind), 0u) << "no detector was touched";
    // The detector is put back so that the next count of 0 can come only from the vehicle being
    // inactive.
    truck.damage->detectorColliders = {truck.object->Find<BoxCollider>()};
    truck.controller->SetActive(false);
    // Speed is given again, so that a slowed truck cannot be the reason for the 0.
    Fly(truck, -TruckTuning.backwardSpeed);
    EXPECT_EQ(Heard(truck, wall.Find<BoxCollider>(), behind), 0u) << "an inactive vehicle";
}

TEST_F(Damage, AHeadOnHitAtSpeedIsACrashAndAGentleTouchOrAKerbIsNot) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    BuildBox(GetWorld(), "Wall", {0, 1.5f, 40}, {12, 3, 1});
    BuildBox(GetWorld(), "Kerb", {-20, 0.06f, 20}, {12, 0.12f, 0.3f});
    BuildBox(GetWorld(), "Post", {20, 1.5f, 20}, {4, 3, 1});

    Rig fast = BuildVehicle(GetWorld(), CarTuning, {0, 0, 0});
    Drive(fast, {0, 1}, 6);
    EXPECT_GT(fast.Position().z, 35) << "it reached the wall";
    // Staying pressed against the wall must not add more entries. The assertion also guards
    // front() below, which is undefined on an empty list.
    ASSERT_EQ(fast.damage->damages.size(), 1u);
    const DamageData& crash = fast.damage->damages.front();
    EXPECT_EQ(crash.damage, 0.5f);
    EXPECT_LT(crash.contact.normal.z, -0.9f);
    EXPECT_GT(crash.contact.point.z, 38);

    // The post's near face is at z = 19.5, so the car has 3.5 m from its origin to gather speed,
    // less its own front. It touches the post too slowly for a crash.
    Rig gentle = BuildVehicle(GetWorld(), CarTuning, {20, 0, 16});
    Drive(gentle, {0, 1}, 3);
    EXPECT_GT(gentle.Position().z, 16.5f) << "it reached the post";
    EXPECT_TRUE(gentle.damage->damages.empty());

    // A run of about 40 m brings the car to the kerb at speed, so it is the low 0.12 m step that
    // must not count, not a lack of speed.
    Rig kerb = BuildVehicle(GetWorld(), CarTuning, {-20, 0, -20});
    Drive(kerb, {0, 1}, 7);
    EXPECT_GT(kerb.Position().z, 25) << "over the kerb";
    EXPECT_TRUE(kerb.damage->damages.empty());
}

TEST_F(Damage, CollisionsCostHealthFromTheStartLevelWhileThereIsHealth) {
    GetWorld();
    DamageSettings& settings = DamageSettings::Instance();
    EXPECT_FALSE(settings.CanUseDamageSystem(2));
    EXPECT_TRUE(settings.CanUseDamageSystem(3));
    Statistics::Instance().LevelIndex().Set(4);
    // A level of -1 means the level in the saved statistics: 4 is past the start level of 3, while
    // 1 is not.
    EXPECT_TRUE(settings.CanUseDamageSystem(-1)) << "the saved level";
    Statistics::Instance().LevelIndex().Set(1);
    EXPECT_FALSE(settings.CanUseDamageSystem(-1));

    // Text that cannot be read leaves the settings as they were, so the health is still 3
    // afterwards.
    for (const char* unreadable : {"", " ", "{\"maxHealth\": }", "\"text\""}) settings.Deserialize(unreadable);
    EXPECT_EQ(settings.MAXHealth(), 3);
    // A readable record replaces all the fields it covers, so one left out falls to zero or false
    // and does not keep its earlier value.
    settings.Deserialize(R"({"maxHealth": 0, "requiredDot": 0.5})");
    EXPECT_FALSE(settings.CanUseDamageSystem(10)) << "no health, no damage";
    EXPECT_EQ(settings.requiredDot, 0.5f);
    EXPECT_EQ(settings.requiredForwardSpeed, 0) << "what the record leaves out is 0";
    EXPECT_FALSE(settings.useHalfDamage);
    EXPECT_EQ(settings.StopPower(), 15) << "not part of the record";
}

TEST_F(Damage, AFrozenPropComesAliveWhenDrivenIntoAndRunsItsHandlersOnce) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    SceneObject& crate = GetWorld().CreateObject("Crate");
    // The crate stays inactive while it is put together, so the prop has its body, colliders and
    // handlers when SetActive(true) starts it. It then freezes itself: the body turns kinematic
    // and the box becomes a trigger.
    crate.SetActive(false);
    crate.SetPosition({0, 0.5f, 15});
    auto* body = crate.Add<Body>();
    body->SetMass(50);
    auto* box = crate.Add<BoxCollider>();
    SceneObject& flag = GetWorld().CreateObject("Flag");
    auto* handler = crate.Add<Game::Vehicle::SwitchObjectHandler>();
    // The handler switches the flag off, so an inactive flag is the sign that it has run.
    handler->objectInfos = {{false, &flag}};
    auto* prop = crate.Add<PhysicalObject>();
    prop->rigidBody = body;
    prop->colliders = {box};
    prop->collisionHandlers = {handler};
    crate.SetActive(true);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(box->IsTrigger());

    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
    Drive(rig, {0, 1}, 4);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_FALSE(flag.IsActiveSelf()) << "its handler ran";
    EXPECT_GT(crate.Position().z, 16) << "pushed away";
    // Switched back on by hand: a second run of the handler during the next drive would turn it
    // off again.
    flag.SetActive(true);
    Drive(rig, {0, 1}, 2);
    EXPECT_TRUE(flag.IsActiveSelf()) << "only once";
    EXPECT_TRUE(rig.damage->damages.empty()) << "a prop that does no damage";
}

TEST_F(Damage, AWheelPushesAPropOnlyWhenPushingIsAllowed) {
    BuildGround(GetWorld());
    // The car stands 10 m to the side, so the can is touched through the direct calls below and
    // not by a wheel.
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {10, 0, 0});
    SceneObject& can = GetWorld().CreateObject("Can");
    can.SetPosition({0, 0.2f, 0});
    auto* body = can.Add<Body>();
    can.Add<BoxCollider>()->SetSize(Vec3(0.4f));
    SceneObject& flag = GetWorld().CreateObject("Flag");
    auto* handler = can.Add<Game::Vehicle::SwitchObjectHandler>();
    handler->objectInfos = {{false, &flag}};
    auto* prop = can.Add<PhysicalObject>();
    prop->rigidBody = body;
    prop->collisionHandlers = {handler};
    // The prop has to be live for the last check, because an impulse does not move a kinematic
    // body.
    prop->SwitchCollision(true);
    Step();

    // The handlers run even though forceByWheel is still off; that flag holds back the push alone.
    prop->ForceByWheel({0, 0, 50}, can.Position(), ForceMode::Impulse, *rig.wheels[0]);
    EXPECT_FALSE(flag.IsActiveSelf()) << "running over it counts as its first contact";
    EXPECT_EQ(body->Velocity(), Vec3(0)) << "pushing is off";
    flag.SetActive(true);
    // The same call again: the push now gets through, but the first contact is used up and the
    // handler must leave the flag on.
    prop->forceByWheel = true;
    prop->ForceByWheel({0, 0, 50}, can.Position(), ForceMode::Impulse, *rig.wheels[0]);
    EXPECT_TRUE(flag.IsActiveSelf()) << "once";
    // The impulse is given a physics step before the velocity is read.
    Step();
    EXPECT_GT(body->Velocity().z, 1);
}

}  // namespace
