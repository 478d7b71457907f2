// Game-wide settings: what a remote section replaces, and what a section that leaves things out still gives.
#include "foundation/shell/game_settings.h"
#include "foundation/kit/save_system/statistics.h"
#include "support/game_test.h"

using Core::AutoMovingCraneType;
using Core::GameSettings;

namespace {

class GameSettingsTest : public GameTest {};

// The test reuses one GameSettings object throughout, so each call starts from what the previous
// one left behind and the order of the texts matters.
TEST_F(GameSettingsTest, ARemoteSectionReplacesTheWholeSectionWithItsOwnDefaults) {
    GameSettings settings;
    settings.generalData.minTrafficCollisionFactor = 0.9f;
    settings.generalData.autoMovingCraneType = AutoMovingCraneType::OnStartPoint;
    // The text holds a single key, so the two values set above must fall back to 0.3 and None: the
    // section is rebuilt, not merged into what it held.
    settings.DeserializeGeneral(R"({"requiredStoppedCarToPauseSpawner": 5})");
    EXPECT_EQ(settings.generalData.requiredStoppedCarToPauseSpawner, 5);
    EXPECT_EQ(settings.generalData.minTrafficCollisionFactor, 0.3f);
    EXPECT_EQ(settings.generalData.autoMovingCraneType, AutoMovingCraneType::None);
    settings.DeserializeGeneral(R"({"autoMovingCraneType": 9, "carCraneAutoMovingType": 2})");
    EXPECT_EQ(settings.generalData.autoMovingCraneType, AutoMovingCraneType::None)
        << "an automatic move the game does not know reads as the field's default";
    EXPECT_EQ(settings.generalData.carCraneAutoMovingType, AutoMovingCraneType::OnNearestCargo);
    // Sets 5 again, because the text before left this key out; the loop below then checks that 5
    // survives.
    settings.DeserializeGeneral(R"({"requiredStoppedCarToPauseSpawner": 5})");

    // Four texts that must leave the section as it is: empty, blank, a string where a number
    // belongs, and JSON cut short.
    for (const char* unchanged : {"", "  \n", "{\"requiredStoppedCarToPauseSpawner\": \"five\"}", "{"}) {
        settings.DeserializeGeneral(unchanged);
        EXPECT_EQ(settings.generalData.requiredStoppedCarToPauseSpawner, 5) << unchanged;
    }
}

TEST_F(GameSettingsTest, ASectionWithoutItsCurvesOrNestedRecordsStillWorks) {
    GameSettings settings;
    settings.DeserializeSteering(R"({"maxRotateAngle": 120})");
    EXPECT_EQ(settings.steeringData.AngleFactor(0.2f), 1) << "without a curve the wheel follows the finger at once";
    // With a count of 5 the last opening is index 4, which costs the maximum of 500; indexes 0 and
    // 2 come before it and cost 100.
    settings.DeserializeGachaponData(R"({"useCurveOpenCount": 5, "lootBoxCost": {"min": 100, "max": 500}})");
    EXPECT_EQ(settings.gachaponData.gachaponScreenData.delayBeforeShowDiscard, 2);
    EXPECT_EQ(settings.gachaponData.OpenCost(0), 100);
    EXPECT_EQ(settings.gachaponData.OpenCost(2), 100)
        << "without a curve every opening before the last costs the minimum";
    EXPECT_EQ(settings.gachaponData.OpenCost(4), 500);

    GameSettings designed;
    // A round trip: one object writes the curve and another, which had none, reads it, so the 0.35
    // at angle 0 has to come from the text.
    designed.steeringData.angleFactorCurve = Curve::Smooth({{0, 0.35f}, {0.5f, 1}, {1, 1}});
    const std::string text = designed.SerializeSteering();
    settings.DeserializeSteering(text);
    EXPECT_NEAR(settings.steeringData.AngleFactor(0), 0.35f, 1e-4f) << text;
}

TEST_F(GameSettingsTest, CustomisationIsAvailableFromItsLevelOn) {
    // The 3 is a level number counted from 1, while LevelIndex counts from 0: index 1 is level 2
    // and too early, index 2 is level 3.
    GameSettings::CustomizationData data{true, 3};
    Statistics::Instance().LevelIndex().Set(1);
    EXPECT_FALSE(data.IsAvailable());
    Statistics::Instance().LevelIndex().Set(2);
    EXPECT_TRUE(data.IsAvailable());
    data.enabled = false;
    EXPECT_FALSE(data.IsAvailable());
}

}  // namespace
