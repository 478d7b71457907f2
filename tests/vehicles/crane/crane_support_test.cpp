// The truck crane's outriggers: a beam slides out, then its leg goes down to the ground it finds, or its full travel
// over nothing; closing runs the other way; the controller's delay lets a later request replace a pending one.
#include "vehicles/crane/crane_support.h"
#include "../vehicle_test.h"

namespace {

using Game::CraneSystem::CraneSupport;
using Game::CraneSystem::CraneSupportController;

class CraneSupports : public VehicleTest {
protected:
    struct Outrigger {
        CraneSupport* support = nullptr;
        SceneObject* beam = nullptr;
        SceneObject* leg = nullptr;
    };

    /// A beam at the height given, its leg's foot at the beam's own origin.
    Outrigger Build(SceneObject& parent, float height) {
        Outrigger made;
        SceneObject& object = GetWorld().CreateObject("Outrigger", &parent);
        object.SetLocalPosition({2, height, 0});
        made.beam = &GetWorld().CreateObject("Beam", &object);
        made.leg = &GetWorld().CreateObject("Leg", made.beam);
        made.support = object.Add<CraneSupport>();
        made.support->mainSupport = made.beam;
        made.support->supportLeg = made.leg;
        return made;
    }
    static CraneSupport::SupportData Data() {
        CraneSupport::SupportData data;
        data.lengthData.size = 1.5f;
        data.heightData.size = 0.8f;
        return data;
    }
};

TEST_F(CraneSupports, TheBeamSlidesOutAndTheLegFindsTheGround) {
    struct Case {
        const char* what;
        bool ground;
        float depth;
    };
    for (const Case& c : {Case{"ground 0.3 m below the foot", true, 0.3f}, Case{"nothing below", false, 0.8f}}) {
        SCOPED_TRACE(c.what);
        SceneObject* ground = c.ground ? &BuildGround(GetWorld()) : nullptr;
        SceneObject& truck = GetWorld().CreateObject("Truck");
        Outrigger rig = Build(truck, 0.3f);
        rig.support->Initialize(Data());
        rig.support->OpenSupport();
        StepSeconds(0.15);
        EXPECT_GT(rig.beam->LocalPosition().x, -1.5f) << "still sliding";
        EXPECT_EQ(rig.leg->LocalPosition().y, 0) << "the leg waits for the beam";
        StepSeconds(0.7);
        EXPECT_FLOAT_EQ(rig.beam->LocalPosition().x, -1.5f);
        EXPECT_NEAR(rig.leg->LocalPosition().y, -c.depth, 1e-4f);

        rig.support->CloseSupport();
        StepSeconds(0.2);
        EXPECT_LT(rig.leg->LocalPosition().y, 0) << "the leg rises first";
        EXPECT_FLOAT_EQ(rig.beam->LocalPosition().x, -1.5f) << "the beam waits for the leg";
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(rig.leg->LocalPosition().y, 0);
        EXPECT_FLOAT_EQ(rig.beam->LocalPosition().x, 0);
        GetWorld().Destroy(&truck);
        if (ground) GetWorld().Destroy(ground);
        Step();
    }
}

TEST_F(CraneSupports, WithoutDataAnOutriggerStaysIn) {
    SceneObject& truck = GetWorld().CreateObject("Truck");
    Outrigger rig = Build(truck, 0.3f);
    rig.support->OpenSupport();
    StepSeconds(1);
    EXPECT_EQ(rig.beam->LocalPosition(), Vec3(0));
}

TEST_F(CraneSupports, ALaterRequestReplacesAPendingOneAndNothingRunsOnceTheTruckIsGone) {
    BuildGround(GetWorld());
    SceneObject& truck = GetWorld().CreateObject("Truck");
    Outrigger left = Build(truck, 0.3f), right = Build(truck, 0.3f);
    // Its fields are in place before it is created, as designer data puts them.
    SceneObject& holder = GetWorld().CreateObject("Supports", &truck);
    holder.SetActive(false);
    auto* controller = holder.Add<CraneSupportController>();
    controller->supportData = Data();
    controller->supports = {left.support, right.support};
    holder.SetActive(true);

    controller->OpenSupport();
    StepSeconds(0.3);
    controller->OpenSupport();
    StepSeconds(0.4);
    EXPECT_EQ(left.beam->LocalPosition().x, 0) << "0.7 s after the first request, 0.4 s after the second";
    StepSeconds(0.2);
    EXPECT_LT(left.beam->LocalPosition().x, 0) << "opening 0.5 s after the second";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(right.beam->LocalPosition().x, -1.5f);

    controller->closeDelay = 0.5f;
    controller->CloseSupport();
    controller->OpenSupport();
    StepSeconds(0.2);
    controller->CloseSupport();
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(left.beam->LocalPosition().x, 0) << "the open within the close delay was cancelled";
    EXPECT_FLOAT_EQ(left.leg->LocalPosition().y, 0);

    controller->OpenSupport();
    GetWorld().Destroy(&truck);
    StepSeconds(1);
    // Its timer went with it: no outrigger of a destroyed truck is touched, and nothing is logged.
}

}  // namespace
