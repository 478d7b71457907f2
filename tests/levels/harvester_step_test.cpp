// The harvester step over a field whose mask is cut by hand: when it starts counting, what it passes on, and how it
// ends.
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/paint_mask.h"
#include "levels/steps/harvester_field.h"
#include "levels/steps/harvester_handler.h"
#include "scenario_fixture.h"
#include "vehicles/harvest/harvester_controller.h"
#include "vehicles/harvest/harvester_logic.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::Harvester::CutCornController;
using Game::Scenario::HarvesterHandler;
using Game::Vehicle::VehicleInfo;

// Plays the harvester's logic and calls both callbacks on the spot, so the step never waits for an
// animation. What the step passes on is kept for the checks.
class ShareLog final : public Game::Harvester::HarvesterLogicHandler {
public:
    static void Describe(Fields<ShareLog>& fields) { fields.Inherit<HarvesterLogicHandler>(); }
    void StartHandler(Callback callback) override { callback(); }
    void FinishHandler(Callback callback) override {
        ++finishes;
        callback();
    }
    // Each call becomes an entry of its own, so the size tells how often the step reported and not
    // only what it reported last.
    void CollectCorn(float percent) override { shares.push_back(percent); }
    std::vector<float> shares;
    int finishes = 0;
};

class HarvesterStep : public ScenarioTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        ScenarioTest::RegisterTypes(types);
        types.AddComponent<ShareLog>("ShareLog");
    }

    /// A 10 by 10 m field of 100 by 100 pixels, all corn.
    CutCornController& Field() {
        SceneObject& object = GetWorld().CreateObject("Field");
        // Inactive until the mask and the figure are set, so that activation finds a field already
        // complete. The mask has 10 pixels to a metre.
        object.SetActive(false);
        mask = object.Add<PaintMask>();
        mask->size = {10, 10};
        mask->resolution = {100, 100};
        auto* field = object.Add<CutCornController>();
        field->paintTexture = mask;
        field->figure = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
        object.SetActive(true);
        return *field;
    }

    VehicleInfo& Combine() {
        // `log` and `mode` stay null until this callback has run, so a test has to call Combine()
        // before it reads them.
        return Vehicle("Combine", Vec3(0, 0, 30), nullptr, [this](Rig& rig, Game::Vehicle::VehicleVariant& skin) {
            log = rig.object->Add<ShareLog>();
            mode = rig.object->Add<Game::Vehicle::HarvesterController>();
            mode->harvesterHandler = log;
            skin.controllers.push_back(mode);
        });
    }

    // Hides ScenarioTest::Step within this fixture, which is why advancing by frames needs the
    // qualified name. StepSeconds is not affected.
    HarvesterHandler& Step(CutCornController& field) {
        auto* step = GetWorld().CreateObject("Harvest").Add<HarvesterHandler>();
        step->cutCornController = &field;
        return *step;
    }

    /// Cuts the rows from z = -5 m up to `z`, the whole width.
    void CutUpTo(float z) {
        // Each strip starts again at -5 m, so a later call paints over the earlier one and no
        // pixel counts twice. At z = -2.5 it covers 25 rows of 100 pixels, which is 2,500.
        const std::vector<Vec3> strip{{-5, 0, -5}, {5, 0, -5}, {5, 0, z}, {-5, 0, z}};
        mask->FillWorldPolygon(strip, CutCornController::NoCorn);
    }

    // Set by Field(), which therefore has to come before CutUpTo().
    PaintMask* mask = nullptr;
    ShareLog* log = nullptr;
    Game::Vehicle::HarvesterController* mode = nullptr;
};

TEST_F(HarvesterStep, CountsFromTheFieldsReadinessOrAtOnceWhenItWasReadyBeforeAndFinishesAfterItsShare) {
    for (bool readyFirst : {false, true}) {
        SCOPED_TRACE(readyFirst ? "a later step" : "the first step");
        Restart();
        CutCornController& field = Field();
        // Gives the field time to become ready before the step exists. In the other pass
        // Initialize meets a field that is not ready yet, and counting has to begin later by
        // itself.
        if (readyFirst) StepSeconds(1);
        VehicleInfo& combine = Combine();
        HarvesterHandler& step = Step(field);
        step.Initialize(&combine);
        EXPECT_EQ(step.IsCounting(), readyFirst);
        step.StartHandler();
        ScenarioTest::Step(3);
        ASSERT_TRUE(field.IsReady());
        ASSERT_TRUE(step.IsCounting());

        // A quarter of the field is 2,500 of the 9,000 pixels to cut; the count is sampled once a second.
        CutUpTo(-2.5f);
        // Long enough for one sample of the count but too short for two.
        StepSeconds(1.1);
        ASSERT_EQ(log->shares.size(), 1u);
        EXPECT_NEAR(log->shares[0], 2500 / 9000.0f, 1e-5f);
        StepSeconds(2);
        EXPECT_EQ(log->shares.size(), 1u) << "a count that stays passes nothing";

        // This brings the cut to 95 rows, or 9,500 pixels. The share passed on is the whole cut so
        // far, not the 7,000 pixels added since the last one.
        CutUpTo(4.5f);
        StepSeconds(1.05);
        ASSERT_EQ(log->shares.size(), 2u);
        EXPECT_FLOAT_EQ(log->shares[1], 1) << "clamped: 9,500 were cut";
        // Counting ends with the full share, while the finish follows within the next second, so
        // the two flags change at different times.
        EXPECT_FALSE(step.IsCounting());
        EXPECT_FALSE(step.IsFinished());
        StepSeconds(1);
        EXPECT_TRUE(step.IsFinished());
    }
}

TEST_F(HarvesterStep, AFinishBearsComingBeforeTheStartAndTwice) {
    CutCornController& field = Field();
    VehicleInfo& combine = Combine();
    HarvesterHandler& step = Step(field);
    step.Initialize(&combine);
    int calls = 0;
    // An empty callback has to be accepted, and so does a finish without a StartHandler before it.
    step.FinishHandler(false, {});
    // The second caller still gets its callback, although the harvester is not told to finish
    // again.
    step.FinishHandler(false, step.Bind([&] { ++calls; }));
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log->finishes, 1) << "the harvester winds down once";
    EXPECT_FALSE(step.IsCounting());
    // The whole field is cut, so a step still counting would report a share at its next sample.
    CutUpTo(5);
    StepSeconds(2);
    EXPECT_TRUE(log->shares.empty()) << "a finished step counts nothing";
}

TEST_F(HarvesterStep, WithoutItsWorkModeTheStepSaysSoAndGoesNoFurther) {
    CutCornController& field = Field();
    VehicleInfo& car = Vehicle("Car", Vec3(0, 0, 30));
    HarvesterHandler& step = Step(field);
    // Has to exist before Initialize, or the message would be missed.
    LogRecorder recorder;
    step.Initialize(&car);
    EXPECT_TRUE(recorder.Has(Log::Level::Error, "Car does not contain HarvesterController")) << recorder.All();
    step.StartHandler();
    // A field becomes ready well within this time, so the step's not counting can't be put down to
    // an unready field.
    StepSeconds(2);
    EXPECT_FALSE(step.IsCounting());
    EXPECT_EQ(step.State().Get(), Game::Scenario::ScenarioHandlerState::None);
}

TEST_F(HarvesterStep, APlantWithItsOwnColliderIsCutOnceByTheFirstThingThatEntersIt) {
    SceneObject& plant = GetWorld().CreateObject("Plant");
    // The height starts at 2 so that a cut to a fifth gives 0.4, while x has to stay at 1.
    plant.SetLocalScale(Vec3(1, 2, 1));
    auto* corn = plant.Add<Game::Harvester::CornItem>();
    auto* stalk = plant.Add<BoxCollider>();
    stalk->SetTrigger(true);
    corn->cornCollider = stalk;
    SceneObject& other = GetWorld().CreateObject("Header");
    auto* header = other.Add<BoxCollider>();
    int replaced = 0;
    corn->OnReplaceMesh = corn->Bind([&] { ++replaced; });

    TriggerContact contact{stalk, header, {}};
    corn->OnTriggerEnter(contact);
    EXPECT_FALSE(stalk->IsEnabled());
    EXPECT_EQ(replaced, 1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(plant.LocalScale().y, 0.4f) << "a fifth of its height";
    EXPECT_FLOAT_EQ(plant.LocalScale().x, 1);
    // Called directly, so the disabled collider can't hold this contact back and the plant itself
    // has to refuse it. A second cut to a fifth would leave 0.08.
    corn->OnTriggerEnter(contact);
    StepSeconds(0.5);
    EXPECT_EQ(replaced, 1) << "once";
    EXPECT_FLOAT_EQ(plant.LocalScale().y, 0.4f);
}

}  // namespace
