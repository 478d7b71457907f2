// The trailer link on the truck and its 6 t trailer: coupling, towing forwards, round a bend and backwards,
// uncoupling, a trailer coupled by the designer, and how input and gear reach the trailer.
#include "engine/physics/body.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/physics/trailer_stand.h"

namespace {

using Draxel::VehiclePhysics::TrailerHandler;
using Draxel::VehiclePhysics::TrailerStand;

// A fixture for the link between the two vehicles. Link() is the truck's end; the trailer has a
// handler of its own, reached as trailer.controller->trailer, which knows its tower through
// MainController(). Nothing is built in SetUp, since each test first calls Park with the gap it
// needs.
class Trailer : public VehicleTest {
protected:
    /// A truck at the origin facing +z and the trailer standing behind it, its drawbar `gap` metres short.
    void Park(float gap, float sideways = 0) {
        BuildGround(GetWorld(), Vec3(0), 0, 400);
        truck = BuildVehicle(GetWorld(), TruckTuning, Vec3(0));
        // At z = -7.7 the two hitch points meet, so the gap is added behind that: Park(0.6f, 0.2f)
        // puts the trailer at (0.2, 0, -8.3).
        trailer = BuildTrailer(GetWorld(), {sideways, 0, -7.7f - gap});
    }
    // Measured between the hitch points and not the bodies, so a coupled pair reads close to zero
    // whatever its heading.
    float Gap() const { return glm::distance(HitchOf(truck), HitchOf(trailer)); }
    TrailerHandler& Link() { return truck.controller->trailer; }
    TrailerStand& Stand() { return *trailer.object->Find<TrailerStand>(); }
    Body& BodyOf(const Rig& rig) { return *rig.object->Find<Body>(); }
    /// Drives the truck and gives the largest gap at the hitch meanwhile.
    float DriveTruck(Vec2 input, double seconds) {
        // The gap is read after each step and the peak kept, so a joint that stretches for one
        // frame and recovers still shows in the result.
        float widest = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            truck.driver->VehicleInput(input);
            Step();
            widest = std::max(widest, Gap());
        }
        return widest;
    }

    Rig truck, trailer;
};

TEST_F(Trailer, CouplesFollowsForwardsRoundABendAndBackwardsThenUncouples) {
    Park(0.6f, 0.2f);
    StepSeconds(2);
    ASSERT_FALSE(trailer.controller->Active()) << "a trailer waits suspended";
    ASSERT_TRUE(Stand().IsActivated());

    // The callback counts instead of setting a flag, so that a second call would not pass unseen.
    int attached = 0;
    Link().AttachTrailer(*trailer.controller, false, 7, Bind(truck.object, [&] { ++attached; }), false);
    // The trailer knows its tower as soon as the call returns, before the two have met.
    EXPECT_EQ(trailer.controller->trailer.MainController(), truck.controller);
    // Waits at most 180 frames, or 3 s, and stops on the frame of the callback, so the gap below
    // is the one at the moment of coupling.
    for (int frame = 0; frame < 180 && !attached; ++frame) Step();
    ASSERT_EQ(attached, 1);
    EXPECT_LT(Gap(), 0.11f);
    EXPECT_TRUE(trailer.controller->Active());
    EXPECT_FALSE(Stand().IsActivated()) << "the stand is raised";

    // The callback comes with up to 11 cm still open; the joint needs this second to pull the
    // hitch points together before the tight limits apply.
    StepSeconds(1);
    EXPECT_LT(Gap(), 0.005f) << "the joint closed the last centimetres";
    const Vec3 start = trailer.Position();
    EXPECT_LT(DriveTruck({0, 1}, 10), 0.005f);
    EXPECT_GT(trailer.Position().z - start.z, 50);
    EXPECT_NEAR(trailer.Heading(), truck.Heading(), 1);
    EXPECT_LT(DriveTruck({0.6f, 1}, 8), 0.013f) << "round a bend";
    // Driving straight and then letting go brings the pair out of the bend and to rest, so that
    // the speed and distance measured next come from reversing.
    DriveTruck({0, 1}, 6);
    DriveTruck({0, 0}, 4);

    const Vec3 stopped = trailer.Position();
    DriveTruck({0, -1}, 4);
    EXPECT_LT(trailer.controller->ForwardVelocity(), -1) << "pushed backwards";
    // Distance is used instead of z because the bend has turned the pair away from the +z axis.
    EXPECT_GT(glm::distance(trailer.Position(), stopped), 4);
    DriveTruck({0, 0}, 4);

    // Detaching takes effect within the call: the trailer is suspended and its stand lowered with
    // no step in between.
    Link().DetachTrailer();
    EXPECT_FALSE(trailer.controller->Active());
    EXPECT_TRUE(Stand().IsActivated()) << "the stand is lowered";
    EXPECT_EQ(trailer.controller->trailer.MainController(), truck.controller) << "it remembers its last tower";
    StepSeconds(2);
    const Vec3 left = trailer.Position();
    // The truck drives off alone. Had a joint survived the detaching, the trailer would be dragged
    // along and both checks below would fail.
    DriveTruck({0, 1}, 5);
    EXPECT_GT(Gap(), 15);
    EXPECT_LT(glm::distance(trailer.Position(), left), 0.05f) << "it stays where it was left";
    StepSeconds(4);
    EXPECT_TRUE(BodyOf(trailer).IsSleeping());
}

TEST_F(Trailer, ADesignersTrailerIsCoupledAsTheTruckStartsAndTheirRestIsStill) {
    Park(0.3f);
    // The field is filled before the first step and AttachTrailer is not called, so the coupling
    // has to come from the link's own start.
    Link().trailerController = trailer.controller;
    LogRecorder log;
    Step();
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
    EXPECT_LT(Gap(), 0.01f) << "moved onto the hitch at once";
    EXPECT_TRUE(trailer.controller->Active());
    EXPECT_EQ(trailer.controller->trailer.MainController(), truck.controller);

    StepSeconds(6);
    EXPECT_TRUE(BodyOf(truck).IsSleeping());
    EXPECT_TRUE(BodyOf(trailer).IsSleeping());
    const Vec3 truckAt = truck.Position(), trailerAt = trailer.Position();
    // A minute at rest shows up slow creep: two bodies held by a joint could keep nudging each
    // other, and even a tiny drift would add up past the 1 mm allowed.
    StepSeconds(60);
    EXPECT_LT(glm::distance(truck.Position(), truckAt), 0.001f);
    EXPECT_LT(glm::distance(trailer.Position(), trailerAt), 0.001f);

    const Vec3 start = trailer.Position();
    // Both bodies are asleep here, so the input also has to wake the pair.
    DriveTruck({0, 1}, 3);
    EXPECT_GT(trailer.Position().z - start.z, 3) << "and it pulls away with the truck";
}

TEST_F(Trailer, DetachingEndsACouplingStillUnderWay) {
    Park(3);
    StepSeconds(1);
    int attached = 0;
    // From 3 m away, 0.2 s is too short to finish; the assert on the gap below makes sure the
    // coupling is still under way when it is cut off.
    Link().AttachTrailer(*trailer.controller, false, 1, Bind(truck.object, [&] { ++attached; }), false);
    StepSeconds(0.2);
    Link().DetachTrailer();
    const float gap = Gap();
    ASSERT_GT(gap, 2);
    StepSeconds(3);
    EXPECT_EQ(attached, 0);
    EXPECT_GT(Gap(), gap - 0.02f) << "no longer drawn to the hitch";
    EXPECT_FALSE(trailer.controller->Active());
    // Detaching empties the link even though the coupling was never completed, and the callback is
    // dropped for good.
    EXPECT_EQ(Link().Trailer(), nullptr);
}

TEST_F(Trailer, ARigidHitchTakesTheTrailerWhereItStandsAndLetsGoWithoutAJoint) {
    Park(2);
    StepSeconds(1);
    const Vec3 standing = trailer.Position();
    int attached = 0;
    LogRecorder log;
    // With the last argument true, the coupling completes inside the call: the callback has run
    // and the trailer is active before any step. That is why the position can be compared exactly.
    Link().AttachTrailer(*trailer.controller, false, 0, Bind(truck.object, [&] { ++attached; }), true);
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(trailer.Position(), standing);
    EXPECT_TRUE(trailer.controller->Active());
    // There is no joint to remove on this path, and detaching must not log an error over it.
    Link().DetachTrailer();
    EXPECT_FALSE(trailer.controller->Active());
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Trailer, OneTrailerAtATimeAndNoneToDetachAreTold) {
    Park(0);
    Rig other = BuildTrailer(GetWorld(), {10, 0, -10});
    Step();
    Link().AttachTrailer(*trailer.controller, true, 0, {}, false);
    LogRecorder log;
    Link().AttachTrailer(*trailer.controller, true, 0, {}, false);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << "the same one again is nothing";
    // A second trailer is refused, not swapped in: the link keeps the first one and the other
    // stays suspended.
    Link().AttachTrailer(*other.controller, true, 0, {}, false);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Truck already have trailer"));
    EXPECT_EQ(Link().Trailer(), trailer.controller);
    EXPECT_FALSE(other.controller->Active());
    Link().DetachTrailer();
    Link().DetachTrailer();
    EXPECT_TRUE(log.Has(Log::Level::Error, "Trailer is not attached!"));
}

TEST_F(Trailer, TheTrailerGetsTheGearAndInputAsItsLinkSays) {
    using Mode = TrailerHandler::TrailerInputState;
    // The truck is always in gear 1 with input (0.5, 0.8). A trailer coupled by its back gets gear
    // -1 and (0.5, -0.8): the drive is reversed, the steering is not. OnlyRotate drops the
    // vertical part, giving (0.5, 0), and None drops both, but the gear is still passed on.
    struct Case {
        Mode mode;
        bool backwards;
        int gear;
        Vec2 input;
    };
    for (const Case& expected :
         {Case{Mode::RotateWithBreak, false, 1, {0.5f, 0.8f}}, Case{Mode::RotateWithBreak, true, -1, {0.5f, -0.8f}},
          Case{Mode::OnlyRotate, false, 1, {0.5f, 0}}, Case{Mode::None, false, 1, {0, 0}}}) {
        // The last digit of the trace tells whether the trailer was coupled by its back, the
        // digits before it the input mode.
        SCOPED_TRACE(static_cast<int>(expected.mode) * 10 + expected.backwards);
        Park(0);
        Step();
        if (expected.backwards) {
            trailer.controller->trailer.attachmentPointMode = TrailerHandler::AttachmentMode::Backwards;
            // The back point is the same as the front one, so the hitches still meet after Park(0)
            // and the mode alone makes the difference.
            trailer.controller->trailer.attachmentPointBack = trailer.controller->trailer.attachmentPoint;
        }
        Link().inputType = expected.mode;
        // The gear is set before coupling and read right after it, so it must be handed over by
        // the attachment itself.
        truck.controller->transmission.SetGear(1);
        Link().AttachTrailer(*trailer.controller, true, 0, {}, false);
        EXPECT_EQ(trailer.controller->transmission.Gear(), expected.gear);
        truck.driver->VehicleInput({0.5f, 0.8f});
        EXPECT_NEAR(trailer.controller->Input().Horizontal(), expected.input.x, 1e-6f);
        EXPECT_NEAR(trailer.controller->Input().Vertical(), expected.input.y, 1e-6f);
        // Both vehicles go before the next case parks a new pair on the same spot.
        GetWorld().Destroy(truck.object);
        GetWorld().Destroy(trailer.object);
        Step();
    }
}

}  // namespace
