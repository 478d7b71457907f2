// The shipped vehicles on the real physics: each loads from content without a message, settles and stays put, drives
// through its driver mode, spins and steers its wheels and leans on its springs; the police lights, the dump body,
// the truck with its semi-trailer, the engine's pitch and the parking sensors in a finish zone. The behaviours that
// make driving feel right run as one test each over the whole fleet: resting on a slope, pulling away after standing,
// top speed, full lock, letting go, reversing, and what counts as a crash.
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/machinery/dump_truck.h"
#include "vehicles/machinery/siren_lights.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/collision_tracker.h"
#include "vehicles/physics/trailer_stand.h"
#include "vehicles/physics/wheel_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using namespace Game::Vehicle;
using Draxel::VehiclePhysics::VehicleController;
using Draxel::VehiclePhysics::WheelController;

// Places vehicle templates in a physics world, steps it frame by frame with driver input and
// checks how they move, rest, crash and sound. Place fills one of these structs with handles into
// the instantiated vehicle; Drive and Watch then advance the world, and the tests read position,
// speed and sleep back through the struct. The handles belong to the world, so they are dead once
// root is destroyed. A failed load leaves them null, and the accessors dereference skin unchecked,
// so a test has to assert physics or driver before it uses them.
struct Shipped {
    SceneObject* root = nullptr;
    VehicleInfo* info = nullptr;
    VehicleVariant* skin = nullptr;
    VehicleController* physics = nullptr;
    DriverVehicleController* driver = nullptr;

    SceneObject& Body() const { return skin->Host(); }
    Vec3 Position() const { return Body().Position(); }
    // The height of the unit right vector is the sine of the lean, positive with the right side
    // up. The clamp keeps a value rounded to just past 1 from turning asin into NaN.
    float Roll() const { return std::asin(Clamp(Body().Right().y, -1, 1)) * RadiansToDegrees; }
    std::vector<WheelController*> Wheels() const { return Body().FindAllInChildren<WheelController>(); }
    // Sleep is the physics engine's own verdict that the body has come to rest, so it is a
    // stricter sign of standing still than a low speed read in one frame.
    bool Sleeping() const { return skin->VehicleRigidbody()->IsSleeping(); }
    float TopSpeed() const { return Body().Find<Driver>()->MaxForwardSpeed(); }
    float ReverseSpeed() const { return Body().Find<Driver>()->MaxBackwardSpeed(); }
    /// Degrees about the vertical, clockwise seen from above.
    float Heading() const { return std::atan2(Body().Forward().x, Body().Forward().z) * RadiansToDegrees; }
    /// How fast the body's origin, which lies on the ground between the wheels, slides over the ground: the sway of
    /// the body on its springs leaves it nearly still.
    float GroundSpeed() const {
        // The velocity is taken at the origin rather than at the centre of mass, which moves
        // whenever the body rocks. Dropping the part along the body's up axis removes the bounce
        // on the springs and leaves the slide.
        const Vec3 velocity = skin->VehicleRigidbody()->PointVelocity(Position());
        return glm::length(ProjectOnPlane(velocity, Body().Up()));
    }
};

/// Counts the colliders inside it.
class ZoneCounter final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<ZoneCounter>& fields) { fields.Inherit<Component>(); }
    // Entries are added on entering and not taken out on leaving, so the size of the list counts
    // enter events. A collider that left and came back would be listed twice.
    void OnTriggerEnter(const TriggerContact& contact) override { inside.push_back(contact.other.Get()); }
    std::vector<Collider*> inside;
};

/// Beside a vehicle's authored collision tracker: what its detectors touched, and what of that the tracker's rule
/// counts as a crash.
class CrashLog final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<CrashLog>& fields) { fields.Inherit<Component>(); }
    // Reads the tracker from its own object, so this component has to sit on the vehicle's body
    // beside a CollisionTracker. A contact goes into touched first and into crashes as well if the
    // tracker's rule accepts it, so crashes is a subset of touched.
    void OnCollisionBegin(const Collision& collision) override {
        const auto& tracker = *Host().Find<Draxel::VehiclePhysics::CollisionTracker>();
        // A detector may be reported on either side of the contact, so both colliders are compared
        // with the list.
        const bool detected = std::ranges::any_of(tracker.detectorColliders, [&](const Ref<Collider>& detector) {
            return detector.Get() == collision.collider.Get() || detector.Get() == collision.other.Get();
        });
        if (!detected || !collision.other) return;
        touched.push_back(collision.other->Host().Name());
        DamageData damage;
        if (tracker.CanApplyDamage(collision, damage)) crashes.push_back(collision.other->Host().Name());
    }
    std::vector<std::string> touched, crashes;
};

/// How still vehicles stood while they were watched: the fastest any of them slid over the ground, the farthest any
/// got from where it was when the watch began, and when all of them were asleep.
struct Standstill {
    float speed = 0;                // m/s
    float drift = 0;                // m
    // Infinity stands for never having slept, so an upper bound on this value also fails a vehicle
    // that stayed awake until the watch ran out.
    double asleepAfter = INFINITY;  // s from the start
};

/// After a nudge, a braked vehicle has this long to stop, and its body to settle on its springs, before it must stand
/// still.
constexpr double NudgedSeconds = 0.75;

// Fixture with the shared helpers. Gravity, springs and brakes run for real, so the tests state
// tolerances rather than exact results.
class Fleet : public VehicleTest {
protected:
    // The base fixture's types are registered first, then the two components that exist just for
    // these tests.
    void RegisterTypes(TypeRegistry& types) override {
        VehicleTest::RegisterTypes(types);
        types.AddComponent<ZoneCounter>("ZoneCounter");
        types.AddComponent<CrashLog>("CrashLog");
    }

    // Instantiates a template and follows it down to its current variant, physics and driver. Each
    // step is guarded, so a broken link leaves the later handles null instead of crashing here.
    // The load is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value; the caller has to assert what it needs. The trailer, for one, is used through its
    // physics alone.
    Shipped Place(const std::string& path, const Vec3& at, float yaw = 0) {
        Shipped vehicle;
        Template* made = GetWorld().Assets().Load<Template>(path);
        EXPECT_NE(made, nullptr) << path;
        if (!made) return vehicle;
        vehicle.root = &GetWorld().Instantiate(*made);
        vehicle.root->SetPose(at, AngleAxis(yaw, Axes::Up));
        vehicle.info = vehicle.root->Find<VehicleInfo>();
        vehicle.skin = vehicle.info ? vehicle.info->CurrentVehicleVariant() : nullptr;
        vehicle.physics = vehicle.skin ? vehicle.skin->GetVehicleController() : nullptr;
        if (vehicle.skin) vehicle.skin->TryGetController(vehicle.driver);
        return vehicle;
    }
    // Sends the input again before each frame, as a held control would: x steers, positive to the
    // right, and y is the throttle, negative for reverse. The 0.5 rounds to the nearest frame, so
    // 0.75 s gives 45 steps. The vehicle must have a driver. Zero input differs from StepSeconds,
    // which steps without telling the driver anything.
    void Drive(const Shipped& vehicle, Vec2 input, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            vehicle.driver->VehicleInput(input);
            Step();
        }
    }
    /// Each drivable vehicle in turn on its own flat ground, settled and started, then cleared away.
    template <typename Check>
    void ForEachDrivable(Check check) {
        // An ASSERT that fails in this helper ends the whole loop, while one that fails inside the
        // check leaves just that check; the vehicle is then still cleared away and the next one
        // runs.
        for (const char* path : Drivables) {
            SCOPED_TRACE(path);
            SceneObject& ground = BuildGround(GetWorld(), Vec3(0), 0, 400);
            Shipped vehicle = Place(path, {0, 0.05f, -100});
            ASSERT_TRUE(vehicle.driver);
            // The vehicle is dropped from 5 cm, so it gets a second on its springs before the
            // driver mode starts and the check takes its first readings.
            StepSeconds(1);
            vehicle.driver->Started({});
            check(vehicle);
            // Vehicle and ground both go before the next round, which uses the same spot;
            // leftovers would collide with the next vehicle.
            GetWorld().Destroy(vehicle.root);
            GetWorld().Destroy(&ground);
            Step();
        }
    }
    /// Steps until every one of them sleeps, or for `limit` seconds, watching them from `settle` seconds on.
    Standstill Watch(std::initializer_list<const Shipped*> vehicles, double settle, double limit = 10) {
        Standstill seen;
        std::vector<Vec3> from;
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            Step();
            const double time = frame / 60.0;
            if (time < settle) continue;
            if (from.empty()) {
                for (const Shipped* vehicle : vehicles) from.push_back(vehicle->Position());
            }
            // Recomputed from scratch each frame: one vehicle waking again while another falls
            // asleep keeps the watch going.
            bool asleep = true;
            size_t i = 0;
            for (const Shipped* vehicle : vehicles) {
                seen.speed = std::max(seen.speed, vehicle->GroundSpeed());
                seen.drift = std::max(seen.drift, glm::distance(vehicle->Position(), from[i++]));
                asleep = asleep && vehicle->Sleeping();
            }
            if (asleep) {
                seen.asleepAfter = time;
                break;
            }
        }
        return seen;
    }
    // Speed and drift are bounded separately: a slow creep can pass the speed limit yet add up to
    // too much drift, and a brief jerk back and forth does the opposite. The three seconds count
    // from the start of the watch, including the settling time.
    static void ExpectStandsStill(const Standstill& seen) {
        EXPECT_LT(seen.speed, 0.005f) << "m/s, the fastest it slid once settled";
        EXPECT_LT(seen.drift, 0.005f) << "m, the farthest it got from where it settled";
        EXPECT_LT(seen.asleepAfter, 3) << "s until it slept";
    }
    // Each entry must yield a driver, since ForEachDrivable and the driving tests assert one. The
    // size is written here and at the definition, and the two have to agree.
    static const char* const Drivables[11];
};

const char* const Fleet::Drivables[11] = {"vehicles/car",        "vehicles/pickup",     "vehicles/police_car",
                                          "vehicles/dump_truck", "vehicles/euro_truck", "vehicles/car_crane",
                                          "vehicles/fire_truck", "vehicles/bulldozer",  "vehicles/taxi",
                                          "vehicles/city_bus",   "vehicles/school_bus"};

TEST_F(Fleet, EveryVehicleLoadsSettlesAndStaysPut) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    std::vector<Shipped> fleet;
    // The recorder is in place before the first template loads, so messages from loading and
    // instantiating are caught.
    LogRecorder log;
    float x = -40;
    // Vehicles stand 12 m apart along x so that they cannot touch: the first at -28, the eleventh
    // at 92, and the trailer at 104.
    for (const char* path : Drivables) fleet.push_back(Place(path, {x += 12, 0.05f, 0}));
    fleet.push_back(Place("vehicles/semi_trailer", {x += 12, 0.05f, 0}));
    ASSERT_EQ(log.Count(Log::Level::Error), 0) << log.All();
    ASSERT_EQ(log.Count(Log::Level::Warning), 0) << log.All();
    for (const Shipped& vehicle : fleet) ASSERT_TRUE(vehicle.physics) << vehicle.root->Name();

    StepSeconds(8);
    std::vector<Vec3> settled;
    for (const Shipped& vehicle : fleet) {
        SCOPED_TRACE(vehicle.root->Name());
        settled.push_back(vehicle.Position());
        EXPECT_TRUE(vehicle.skin->VehicleRigidbody()->IsSleeping());
        EXPECT_LT(std::abs(vehicle.Roll()), 0.5f) << "level on its springs";
        for (WheelController* wheel : vehicle.Wheels()) {
            EXPECT_TRUE(wheel->IsGrounded()) << wheel->Host().Name();
            // Near the 0.4 of the tyre radius that keeps the ground scan steady.
            const float sag = (wheel->SpringLength() - wheel->spring.length) / wheel->TireRadius();
            EXPECT_GT(sag, 0.25f) << wheel->Host().Name();
            EXPECT_LT(sag, 0.6f) << wheel->Host().Name();
        }
    }
    // Half a minute more shows slow creep that the first eight seconds would hide. At most 2 mm is
    // allowed, even for a body that has already gone to sleep.
    StepSeconds(30);
    for (size_t i = 0; i < fleet.size(); ++i)
        EXPECT_LT(glm::distance(fleet[i].Position(), settled[i]), 0.002f) << fleet[i].root->Name();
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Fleet, EveryVehicleDrivesSpinsAndSteersItsWheelsAndLeansInABend) {
    for (const char* path : Drivables) {
        SCOPED_TRACE(path);
        BuildGround(GetWorld(), Vec3(0), 0, 400);
        Shipped vehicle = Place(path, {0, 0.05f, 0});
        ASSERT_TRUE(vehicle.driver);
        StepSeconds(2);
        vehicle.driver->Started({});
        const Vec3 start = vehicle.Position();
        Drive(vehicle, {0, 1}, 4);
        // 12 m, or most of what a slow machine's top speed covers in the time.
        EXPECT_GT(vehicle.Position().z - start.z, std::min(12.0f, 2.4f * vehicle.TopSpeed())) << "forward";
        EXPECT_NEAR(vehicle.Position().x, start.x, 0.3f) << "straight";
        // Holds for undriven wheels too, which turn because they roll over the ground.
        for (WheelController* wheel : vehicle.Wheels()) EXPECT_GT(wheel->wheel.angularVelocity, 5) << "spinning";

        float roll = 0;
        // Two seconds of full throttle and full right lock. The largest lean is kept because the
        // body may sway back before the loop ends.
        for (int frame = 0; frame < 120; ++frame) {
            vehicle.driver->VehicleInput({1, 1});
            Step();
            roll = std::max(roll, std::abs(vehicle.Roll()));
        }
        for (WheelController* wheel : vehicle.Wheels()) {
            const bool front = wheel->Host().Name().starts_with("Front");
            // One comparison tests both ways: a wheel whose name starts with Front has to steer by
            // more than 10 degrees, and the others must not.
            EXPECT_EQ(wheel->SteerAngle() > 10, front) << wheel->Host().Name() << " steers " << wheel->SteerAngle();
        }
        EXPECT_GT(roll, 1) << "leaning out of the bend on its springs";
        EXPECT_LT(roll, 8);

        // Comes to rest first, so the distance measured next is the work of reverse and not of
        // leftover forward motion.
        Drive(vehicle, {0, 0}, 3);
        const Vec3 stopped = vehicle.Position();
        Drive(vehicle, {0, -1}, 3);
        EXPECT_LT(vehicle.physics->ForwardVelocity(), -1) << "reversing";
        EXPECT_GT(glm::distance(vehicle.Position(), stopped), 2);
        GetWorld().Destroy(vehicle.root);
        Step();
    }
}

TEST_F(Fleet, EveryVehicleAndTheTrailerStandStillOnASlopeAndFallAsleep) {
    // A list of its own, because the trailer and the harvester are here as well and no driver is
    // needed: the vehicles are held without input.
    const char* const standing[] = {"vehicles/car",        "vehicles/pickup",     "vehicles/police_car",
                                    "vehicles/dump_truck", "vehicles/euro_truck", "vehicles/semi_trailer",
                                    "vehicles/car_crane",  "vehicles/fire_truck", "vehicles/harvester"};
    constexpr float Slope = 10;
    for (const char* path : standing) {
        for (float yaw : {0.0f, 180.0f, 90.0f}) {
            SCOPED_TRACE(testing::Message() << path << " "
                                            << (yaw == 0     ? "uphill"
                                                : yaw == 180 ? "downhill"
                                                             : "across"));
            SceneObject& ground = BuildGround(GetWorld(), Vec3(0), Slope);
            Shipped vehicle = Place(path, {0, 0.05f, 0});
            // The yaw is applied first and the tilt of the slope second, so the wheels lie in the
            // plane of the ground at each heading. In the other order the vehicle would be pitched
            // nose up whichever way it faced, and would not match the slope when facing downhill
            // or across.
            vehicle.root->SetRotation(AngleAxis(-Slope, Axes::Right) * AngleAxis(yaw, Axes::Up));
            EXPECT_LT(Watch({&vehicle}, 0).asleepAfter, 6) << "s after it was dropped onto its springs";
            // Rolling down the slope at a walk as its brakes take hold.
            const Vec3 downhill = AngleAxis(-Slope, Axes::Right) * -Axes::Forward;
            // Directed down the slope whatever the heading, so the brakes are tried forwards,
            // backwards and sideways.
            vehicle.skin->VehicleRigidbody()->SetVelocity(downhill * 0.1f);
            ExpectStandsStill(Watch({&vehicle}, NudgedSeconds));
            const Vec3 settled = vehicle.Position();
            // The watch above ends as soon as the vehicle sleeps; this longer wait shows that it
            // also stays asleep and does not slip.
            StepSeconds(30);
            EXPECT_TRUE(vehicle.Sleeping());
            EXPECT_LT(glm::distance(vehicle.Position(), settled), 0.002f);
            GetWorld().Destroy(vehicle.root);
            GetWorld().Destroy(&ground);
            Step();
        }
    }
}

TEST_F(Fleet, TheTruckWithItsTrailerCoupledStandsStillOnASlope) {
    constexpr float Slope = 10;
    const Quat uphill = AngleAxis(-Slope, Axes::Right);
    BuildGround(GetWorld(), Vec3(0), Slope);
    Shipped truck = Place("vehicles/euro_truck", uphill * Vec3(0, 0.05f, 0));
    // Start positions are turned with the slope as well, which keeps both vehicles 5 cm above the
    // ground. The trailer starts 5.05 m behind the truck along the slope and 0.1 m to the side, so
    // the coupling has a gap to close.
    Shipped trailer = Place("vehicles/semi_trailer", uphill * Vec3(0.1f, 0.05f, -1.85f - 2.6f - 0.6f));
    truck.root->SetRotation(uphill);
    trailer.root->SetRotation(uphill);
    StepSeconds(3);
    auto& coupling = *truck.root->Find<CouplingVehicleController>();
    int coupled = 0;
    // The target has to be set before Started, which carries out the coupling and calls back when
    // it is done. The loop allows 3 s and stops at the callback, so a coupling that never finishes
    // fails the assertion instead of hanging.
    coupling.SetTargetToCouplingVehicle(trailer.info, true);
    coupling.Started(Bind(truck.root, [&] { ++coupled; }));
    for (int frame = 0; frame < 180 && !coupled; ++frame) Step();
    ASSERT_EQ(coupled, 1);
    EXPECT_LT(Watch({&truck, &trailer}, 0).asleepAfter, 6) << "s after coupling";
    for (const Shipped* each : {&truck, &trailer})
        each->skin->VehicleRigidbody()->SetVelocity(uphill * -Axes::Forward * 0.1f);
    ExpectStandsStill(Watch({&truck, &trailer}, NudgedSeconds));
    const Vec3 truckAt = truck.Position(), trailerAt = trailer.Position();
    StepSeconds(30);
    EXPECT_TRUE(truck.Sleeping());
    EXPECT_TRUE(trailer.Sleeping());
    EXPECT_LT(glm::distance(truck.Position(), truckAt), 0.002f);
    EXPECT_LT(glm::distance(trailer.Position(), trailerAt), 0.002f);
}

TEST_F(Fleet, ALoneTrailerOnItsStandStopsAtOnceWhenNudged) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    Shipped trailer = Place("vehicles/semi_trailer", {0, 0.05f, 0});
    StepSeconds(6);
    ASSERT_TRUE(trailer.Sleeping());
    // Each round begins from the rest the previous one ended in, and the last push is twice as
    // hard and backwards.
    for (float nudge : {-0.1f, 0.1f, -0.2f}) {
        SCOPED_TRACE(testing::Message() << "nudged at " << nudge << " m/s along its length");
        trailer.skin->VehicleRigidbody()->SetVelocity(trailer.Body().Forward() * nudge);
        ExpectStandsStill(Watch({&trailer}, NudgedSeconds));
    }
}

TEST_F(Fleet, EveryVehiclePullsAwayAtOnceAfterStanding) {
    ForEachDrivable([&](Shipped& vehicle) {
        Drive(vehicle, {0, 1}, 1);
        const float fresh = vehicle.physics->ForwardVelocity();
        Drive(vehicle, {0, 0}, 10);
        // The comparison means something only if the vehicle really fell asleep: the second start
        // then has to wake the body as well as move it.
        ASSERT_TRUE(vehicle.Sleeping());
        Drive(vehicle, {0, 1}, 1);
        // Guards the check below, which two vehicles standing still would pass: with fresh at 0
        // the tolerance is 0 too, and 0 equals 0. With fresh at 2 m/s the second start has to
        // reach 1.8 to 2.2 m/s.
        EXPECT_GT(fresh, 0.5f);
        EXPECT_NEAR(vehicle.physics->ForwardVelocity(), fresh, 0.1f * fresh) << "standing costs nothing";
    });
}

TEST_F(Fleet, EveryVehicleRunsStraightToItsTopSpeedAndStopsWhenLetGo) {
    ForEachDrivable([&](Shipped& vehicle) {
        const Vec3 start = vehicle.Position();
        Drive(vehicle, {0, 1}, 12);
        // Bounded on both sides, so overshooting the limit fails too: for a top speed of 20 m/s,
        // 19 to 21 passes.
        EXPECT_NEAR(vehicle.physics->ForwardVelocity(), vehicle.TopSpeed(), 0.05f * vehicle.TopSpeed());
        EXPECT_NEAR(vehicle.Position().x, start.x, 0.3f) << "straight";
        EXPECT_LT(std::abs(vehicle.Heading()), 1);

        Drive(vehicle, {0, 0}, 8);
        EXPECT_TRUE(vehicle.Sleeping()) << "stopped and resting";
        // Sleeping alone would not show that the transmission went back to neutral.
        EXPECT_EQ(vehicle.physics->transmission.Gear(), 0);
    });
}

TEST_F(Fleet, EveryVehicleTurnsAtFullLockWithoutTipping) {
    ForEachDrivable([&](Shipped& vehicle) {
        Drive(vehicle, {0, 1}, 8);
        float lowestUp = 1, turned = 0, heading = vehicle.Heading();
        for (int frame = 0; frame < 60 * 10; ++frame) {
            vehicle.driver->VehicleInput({1, 1});
            Step();
            // The height of the up vector is the cosine of the total tilt, in roll and pitch
            // together; 0.95 is about 18 degrees.
            lowestUp = std::min(lowestUp, vehicle.Body().Up().y);
            float change = vehicle.Heading() - heading;
            // Heading jumps from 180 to -180, so the step between frames is brought back into that
            // range before it is added. From 179 to -179 the raw change is -358, which becomes 2.
            // This holds as long as a vehicle turns less than half a circle per frame.
            turned += change > 180 ? change - 360 : change < -180 ? change + 360 : change;
            heading = vehicle.Heading();
        }
        EXPECT_GT(lowestUp, 0.95f) << "it leans, it does not tip";
        EXPECT_GT(turned, 360) << "round to the right at least once";
    });
}

TEST_F(Fleet, EveryVehicleReversesToItsReverseSpeedAndStopsAgain) {
    ForEachDrivable([&](Shipped& vehicle) {
        Drive(vehicle, {0, -1}, 8);
        EXPECT_EQ(vehicle.physics->transmission.Gear(), -1);
        // ForwardVelocity is signed and negative in reverse, while ReverseSpeed is a positive
        // magnitude, hence the minus sign.
        EXPECT_NEAR(vehicle.physics->ForwardVelocity(), -vehicle.ReverseSpeed(), 0.05f * vehicle.ReverseSpeed());
        EXPECT_LT(std::abs(vehicle.Heading()), 1);
        Drive(vehicle, {0, 0}, 6);
        EXPECT_TRUE(vehicle.Sleeping());
    });
}

TEST_F(Fleet, EveryVehicleCrashesHeadOnAtSpeedButNotOnAGentleTouchOrAKerb) {
    for (const char* path : Drivables) {
        // The bulldozer meets what is ahead of it with its blade, which is made to push and is no crash.
        if (std::string_view(path) == "vehicles/bulldozer") continue;
        SCOPED_TRACE(path);
        SceneObject& ground = BuildGround(GetWorld(), Vec3(0), 0, 400);
        // The obstacles sit in lanes of their own: the wall spans x from -6 to 6, the post 17 to
        // 23 and the kerb -26 to -14. Each is centred on its z, so the near faces are at 39.5,
        // 19.5 and 19.85.
        SceneObject& wall = BuildBox(GetWorld(), "Wall", {0, 1.5f, 40}, {12, 3, 1});
        SceneObject& post = BuildBox(GetWorld(), "Post", {20, 1.5f, 20}, {6, 3, 1});
        SceneObject& kerb = BuildBox(GetWorld(), "Kerb", {-20, 0.06f, 20}, {12, 0.12f, 0.3f});
        // One run with a fresh vehicle whose nose starts at z, in the lane given by x. It returns
        // what the log heard and how far the body's origin got.
        const auto run = [&](float x, float z, double seconds) {
            Shipped vehicle = Place(path, {x, 0.05f, z});
            StepSeconds(1);
            vehicle.driver->Started({});
            // Placed by its nose, which lies ahead of the body's origin.
            float nose = -INFINITY;
            for (Collider* collider : vehicle.Body().FindAllInChildren<Collider>()) {
                // Triggers are left out because they are not solid and may reach past the hull;
                // counting them would start the vehicle too far back.
                if (!collider->IsTrigger()) nose = std::max(nose, collider->WorldBounds().max.z);
            }
            // If the nose is found at 20.9 and 18.5 is wanted, the root moves back 2.4 m. Vehicles
            // of different lengths thus get the same run-up.
            vehicle.root->SetPosition(vehicle.root->Position() + Vec3(0, 0, z - nose));
            Step();
            // Added after the move, so contacts made while the vehicle was being placed are not in
            // the log.
            auto& log = *vehicle.Body().Add<CrashLog>();
            Drive(vehicle, {0, 1}, seconds);
            struct {
                std::vector<std::string> touched, crashes;
                float reached;
            } heard{log.touched, log.crashes, vehicle.Position().z};
            GetWorld().Destroy(vehicle.root);
            Step();
            return heard;
        };
        const std::vector<std::string> wallOnly{"Wall"};
        const auto headOn = run(0, 0, 9);
        // Exactly one entry: a second counted contact with the wall, or one with the ground, would
        // fail here.
        EXPECT_EQ(headOn.crashes, wallOnly) << "at speed";
        EXPECT_LT(headOn.reached, 39.5f) << "stopped by the wall";
        // From a metre off, it has gathered little speed when it touches.
        const auto touch = run(20, 18.5f, 2);
        EXPECT_THAT(touch.touched,
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(std::string("Post"))));
        // The message is built only if the check fails, and the list then has an entry, so front
        // is never called on an empty one.
        EXPECT_TRUE(touch.crashes.empty()) << touch.crashes.front();
        const auto overKerb = run(-20, 10, 5);
        EXPECT_TRUE(overKerb.crashes.empty()) << overKerb.crashes.front();
        // The far face of the kerb is at 20.15, so an origin beyond 22 means the vehicle crossed
        // it and did not merely stop against it.
        EXPECT_GT(overKerb.reached, 22) << "over the kerb";
        for (SceneObject* each : {&ground, &wall, &post, &kerb}) GetWorld().Destroy(each);
        Step();
    }
}

TEST_F(Fleet, ThePoliceLightsAndSirenSwitchOnSwitchLights) {
    ShippedAudio();
    BuildGround(GetWorld());
    Shipped police = Place("vehicles/police_car", {0, 0.05f, 0});
    PoliceCar& lights = *police.Body().Find<PoliceCar>();
    // Asserted because the lamps are indexed as 0 and 1 below.
    ASSERT_EQ(lights.lights.size(), 2u);
    StepSeconds(1);
    EXPECT_FALSE(lights.AreLightsEnabled()) << "off until the drive dashboard first appears";

    lights.Initialize();
    EXPECT_TRUE(lights.AreLightsEnabled());
    lights.Initialize();
    EXPECT_TRUE(lights.AreLightsEnabled()) << "only once";
    AudioSource* siren = VehicleSoundSettings::Instance().SirenSource();
    ASSERT_NE(siren, nullptr);
    EXPECT_TRUE(siren->IsPlaying());
    // The two lamps take turns, each lit only while its half of the cycle lasts.
    int redOnly = 0, blueOnly = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const bool red = !lights.lights[0]->Particles().empty(), blue = !lights.lights[1]->Particles().empty();
        // Counts the frames in which one lamp shows alone; frames with both or neither count for
        // none. Over 60 frames each lamp needs at least 21, which leaves up to 18 for overlap or
        // darkness.
        redOnly += red && !blue;
        blueOnly += blue && !red;
    }
    EXPECT_GT(redOnly, 20);
    EXPECT_GT(blueOnly, 20);

    lights.DriveVehicleDashboard_OnButtonClick("forklift_up");
    EXPECT_TRUE(lights.AreLightsEnabled()) << "other commands change nothing";
    lights.DriveVehicleDashboard_OnButtonClick("switch_lights");
    EXPECT_FALSE(lights.AreLightsEnabled());
    // Checked before another step runs, so the particles have to vanish with the command and not
    // die out by age.
    EXPECT_TRUE(lights.lights[0]->Particles().empty() && lights.lights[1]->Particles().empty()) << "cleared";
    StepSeconds(0.7);
    EXPECT_FALSE(lights.lights[0]->IsAlive());
    EXPECT_FALSE(siren->IsPlaying()) << "the siren faded out with the lights";
    lights.DriveVehicleDashboard_OnButtonClick("switch_lights");
    EXPECT_TRUE(lights.AreLightsEnabled());
    EXPECT_TRUE(VehicleSoundSettings::Instance().SirenSource()->IsPlaying());
}

TEST_F(Fleet, TheDumpBodyTipsOnDumpbodyLiftAndTurnsBackFromWhereItStands) {
    ShippedAudio();
    BuildGround(GetWorld());
    Shipped truck = Place("vehicles/dump_truck", {0, 0.05f, 0});
    DumpTruck& dump = *truck.Body().Find<DumpTruck>();
    SceneObject& tipper = *truck.Body().FindChild("Tipper");
    // Signed turn about the tipper's local x axis, taken from its quaternion. With x at -0.4226
    // and w at 0.9063 it gives -50, the fully tipped pose; tipping counts downwards from 0.
    const auto angle = [&] { return glm::degrees(2 * std::atan2(tipper.LocalRotation().x, tipper.LocalRotation().w)); };
    StepSeconds(1);
    EXPECT_NEAR(angle(), 0, 0.01f);

    LogRecorder log;
    dump.DriveVehicleDashboard_OnButtonClick("switch_lights");
    // This warning is expected, which is why the closing log check counts errors alone.
    EXPECT_TRUE(log.Has(Log::Level::Warning, "Unknown command 'switch_lights'!"));
    StepSeconds(0.5);
    EXPECT_NEAR(angle(), 0, 0.01f) << "the body did not move";

    VehicleSoundSettings& sounds = VehicleSoundSettings::Instance();
    dump.DriveVehicleDashboard_OnButtonClick("dumpbody_lift");
    StepSeconds(1.5);
    const float halfway = angle();
    // The window is wide because the test needs just a pose clearly between down and fully tipped;
    // the next command then arrives in mid-movement.
    EXPECT_LT(halfway, -10);
    EXPECT_GT(halfway, -45);
    ASSERT_NE(sounds.DumpTruckSource(), nullptr);
    EXPECT_TRUE(sounds.DumpTruckSource()->IsPlaying()) << "the pump runs while the body moves";

    dump.DriveVehicleDashboard_OnButtonClick("dumpbody_lift");
    Step(2);
    // Tipping is negative, so a greater angle is a lower body. Two frames are enough to show that
    // the movement has turned round without finishing the lift first.
    EXPECT_GT(angle(), halfway) << "lowering from where it stood";
    StepSeconds(3);
    EXPECT_NEAR(angle(), 0, 0.01f);
    EXPECT_FALSE(sounds.DumpTruckSource()->IsPlaying()) << "the pump stops once the body is down";

    dump.DriveVehicleDashboard_OnButtonClick("dumpbody_lift");
    StepSeconds(3.5);
    EXPECT_NEAR(angle(), -50, 0.01f) << "fully tipped";
    EXPECT_FALSE(sounds.DumpTruckSource()->IsPlaying());
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Fleet, TheTruckCouplesTheSemiTrailerTowsItReversesAndUncouples) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    Shipped truck = Place("vehicles/euro_truck", {0, 0.05f, 0});
    Shipped trailer = Place("vehicles/semi_trailer", {0.1f, 0.05f, -1.85f - 2.6f - 0.6f});
    auto& coupling = *truck.root->Find<CouplingVehicleController>();
    auto& stand = *trailer.Body().Find<Draxel::VehiclePhysics::TrailerStand>();
    auto& legs = *trailer.Body().FindChild("LandingStand");
    ParkingVehicleController* parking = nullptr;
    ASSERT_TRUE(truck.skin->TryGetController(parking));
    const float down = legs.LocalPosition().y;
    StepSeconds(3);
    // Distance between the two attachment points. It starts above 0.5 m, must be below 0.11 m when
    // the callback fires and below 0.01 m once settled; 0.03 m is allowed under way.
    const auto gap = [&] {
        return glm::distance(truck.physics->trailer.AttachmentPoint()->Position(),
                             trailer.physics->trailer.AttachmentPoint()->Position());
    };
    EXPECT_GT(gap(), 0.5f);
    // Taken before coupling, so the distance towed below includes the little the trailer moves as
    // it is coupled.
    const Vec3 standing = trailer.Position();

    LogRecorder log;
    int coupled = 0;
    coupling.SetTargetToCouplingVehicle(trailer.info, true);
    coupling.Started(Bind(truck.root, [&] { ++coupled; }));
    for (int frame = 0; frame < 180 && !coupled; ++frame) Step();
    ASSERT_EQ(coupled, 1);
    EXPECT_LT(gap(), 0.11f);
    EXPECT_FALSE(stand.IsActivated());
    // Sensors of truck and trailer are counted together while coupled, 8 in all, and the truck is
    // back to its 4 after letting go.
    EXPECT_EQ(parking->TriggerCount(), 8) << "the pair park as one";
    StepSeconds(1.5);
    EXPECT_NEAR(legs.LocalPosition().y, down + 0.4f, 0.01f) << "the stand has risen";
    EXPECT_LT(gap(), 0.01f);

    truck.driver->Started({});
    Drive(truck, {0, 1}, 6);
    EXPECT_GT(trailer.Position().z - standing.z, 15) << "towed";
    EXPECT_LT(gap(), 0.03f);
    // A gentle bend to the right, then three seconds straight so the trailer falls back into line
    // behind the truck before it is pushed backwards.
    Drive(truck, {0.4f, 1}, 3);
    Drive(truck, {0, 1}, 3);
    Drive(truck, {0, 0}, 3);
    const Vec3 stopped = trailer.Position();
    Drive(truck, {0, -1}, 4);
    EXPECT_LT(trailer.physics->ForwardVelocity(), -0.5f) << "pushed backwards";
    EXPECT_GT(glm::distance(trailer.Position(), stopped), 3);
    EXPECT_LT(gap(), 0.03f);
    Drive(truck, {0, 0}, 3);

    // With a null target the same Started call uncouples. The results are checked without a step
    // in between, so they have to hold as soon as it returns.
    coupling.SetTargetToCouplingVehicle(nullptr, true);
    coupling.Started({});
    EXPECT_EQ(coupling.CoupledVehicle(), nullptr);
    EXPECT_TRUE(stand.IsActivated());
    EXPECT_EQ(parking->TriggerCount(), 4);
    // Let go on its brakes, its nose settling onto the stand, it falls asleep as soon as it can.
    int frames = 0;
    // The loop may run for 15 s but 3 s is the limit, so a slow trailer is reported with its real
    // frame count and the later checks still start from rest.
    for (; frames < 60 * 15 && !trailer.Sleeping(); ++frames) Step();
    EXPECT_LT(frames, 60 * 3);
    EXPECT_NEAR(legs.LocalPosition().y, down, 0.01f) << "the stand is down again";
    const Vec3 left = trailer.Position();
    Drive(truck, {0, 1}, 4);
    EXPECT_GT(gap(), 8);
    // The truck drives off meanwhile, so this also shows that nothing still ties the trailer to
    // it.
    EXPECT_LT(glm::distance(trailer.Position(), left), 0.005f) << "it stays where it was left";
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Fleet, TheEngineSoundsPitchFollowsTheThrottle) {
    ShippedAudio();
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    Shipped car = Place("vehicles/car", {0, 0.05f, 0});
    StepSeconds(1);
    car.driver->Started({});
    car.skin->StartEngineSound();
    StepSeconds(0.5);
    VehicleSoundSettings& sounds = VehicleSoundSettings::Instance();
    // The pointer is kept for the whole test: pitch is read through it while driving, and after
    // the stop it shows the source silent although the settings no longer name a current one.
    AudioSource* idle = sounds.CurrentIdleSource();
    ASSERT_NE(idle, nullptr);
    EXPECT_NEAR(idle->pitch, sounds.CurrentPitchRange().min, 0.01f) << "idling at rest";
    Drive(car, {0, 1}, 3);
    const float driving = idle->pitch;
    // Compared with the configured minimum and not a fixed pitch, so retuning the range does not
    // break the test as long as three seconds of throttle raise it by more than 0.2.
    EXPECT_GT(driving, sounds.CurrentPitchRange().min + 0.2f);
    Drive(car, {0, 0}, 3);
    EXPECT_LT(idle->pitch, driving - 0.15f) << "and down again as the throttle is let go";

    car.skin->StopEngineSound();
    StepSeconds(1);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(sounds.CurrentIdleSource(), nullptr);
}

TEST_F(Fleet, OnlyTheParkingSensorsReachAFinishZoneOnceTheParkingModeRuns) {
    BuildGround(GetWorld());
    Shipped car = Place("vehicles/car", {0, 0.05f, 0});
    SceneObject& zone = GetWorld().CreateObject("FinishZone");
    zone.SetLayer(GetWorld().LayerIndex("FinishZone"));
    zone.SetPosition({0, 1, 0});
    auto* box = zone.Add<BoxCollider>();
    // Centred at a height of 1 m, the box spans x from -2 to 2, y from -0.5 to 2.5 and z from -3
    // to 3, around the car standing at the origin.
    box->SetSize({4, 3, 6});
    box->SetTrigger(true);
    auto& counter = *zone.Add<ZoneCounter>();
    StepSeconds(1);
    // The car already stands inside the zone for a second, so an empty list shows that its hull is
    // ignored and not that it was out of reach.
    EXPECT_TRUE(counter.inside.empty()) << "the sensors start switched off, and the hull never counts";

    ParkingVehicleController* parking = nullptr;
    ASSERT_TRUE(car.skin->TryGetController(parking));
    parking->Started({});
    StepSeconds(0.1);
    // Equality also rules out a sensor being reported twice, as the counter adds an entry for each
    // enter event.
    EXPECT_EQ(static_cast<int>(counter.inside.size()), parking->TriggerCount());
    for (Collider* inside : counter.inside) EXPECT_EQ(inside->Host().Name(), "ParkingSensor");
}

}  // namespace
