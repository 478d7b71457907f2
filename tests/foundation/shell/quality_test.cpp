// Shadows for weak phones, and the frame-rate probe of the first level.
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/fps_optimizer.h"
#include "foundation/shell/quality_controller.h"
#include "support/game_test.h"

using Managers::FPSOptimizer;
using Managers::FpsOptimizerCounter;
using Managers::QualityController;

namespace {

class QualityTest : public GameTest {
protected:
    // A reference to the live default settings, so each check sees the latest change; a test that
    // wants to compare with earlier values must take a copy first.
    ShadowSettings& Shadows() { return GetWorld().System<RenderSystem>().DefaultSettings().shadows; }
};

TEST_F(QualityTest, QualityDataAppliesOnlyWhenUsedAndTheDividerIsNeverBelowOne) {
    QualityController quality;
    const ShadowSettings before = Shadows();
    quality.SetupShadow();
    EXPECT_EQ(Shadows().resolution, before.resolution);
    EXPECT_EQ(quality.ShadowDistanceDivider(), 1);

    // The divider of -1 is raised to 1, so the distance stays 60 / 1 = 60. Quality 0 means Off,
    // and resolution 1 is a choice that gives 1024, not a pixel count.
    quality.Deserialize(R"({"useQualityData": true, "qualityData": {"shadowQuality": 0, "shadowDistance": 60,
                           "shadowDistanceDivider": -1, "shadowResolution": 1}})");
    quality.SetupShadow();
    EXPECT_EQ(Shadows().quality, ShadowQuality::Off);
    EXPECT_EQ(Shadows().distance, 60) << "a divider of 0 or less divides by 1";
    EXPECT_EQ(Shadows().resolution, 1024);
    EXPECT_EQ(quality.ShadowDistanceDivider(), 1);

    // The flag was set by the text before, so its staying true shows that a failed parse does not
    // reset the record.
    quality.Deserialize("{ not json");
    EXPECT_TRUE(quality.useQualityData) << "an unreadable text changes nothing";
}

TEST_F(QualityTest, TheProbeSavesTheFirstLevelsMedianAndSlowDevicesLoseShadowsAfter) {
    FPSOptimizer& optimizer = FPSOptimizer::Instance();
    optimizer.enabled = true;
    // The test world runs at 60 frames a second, so a limit of 70 makes the device count as slow.
    optimizer.minFPS = 70;
    SceneObject& level = GetWorld().CreateObject("Level");
    optimizer.StartChecking(level);
    ASSERT_NE(level.Find<FpsOptimizerCounter>(), nullptr);
    StepSeconds(3.5);
    optimizer.FinishChecking(level);
    // One step lets the removal of the counter take effect before the test looks for it.
    Step();
    EXPECT_EQ(level.Find<FpsOptimizerCounter>(), nullptr);
    EXPECT_TRUE(FPSOptimizer::IsChecked());
    EXPECT_TRUE(FPSOptimizer::IsLowPerformance()) << "60 frames a second is below 70";

    // The saved result is used instead of a new measurement: this start adds no counter and turns
    // the shadows off.
    optimizer.StartChecking(level);
    EXPECT_EQ(level.Find<FpsOptimizerCounter>(), nullptr) << "once per installation";
    EXPECT_EQ(Shadows().quality, ShadowQuality::Off);
}

TEST_F(QualityTest, TheProbeWaitsForTheFirstLevelAndARemoteTextTakesTheRecordsDefaults) {
    FPSOptimizer& optimizer = FPSOptimizer::Instance();
    optimizer.enabled = true;
    // Index 1 is the second level, so the probe must not start although it is enabled.
    Statistics::Instance().LevelIndex().Set(1);
    SceneObject& level = GetWorld().CreateObject("Level");
    optimizer.StartChecking(level);
    EXPECT_EQ(level.Find<FpsOptimizerCounter>(), nullptr);

    optimizer.Deserialize(R"({"enabled": true})");
    EXPECT_EQ(optimizer.minFPS, 0) << "a key the text leaves out takes the record's default";
    EXPECT_TRUE(optimizer.disableTrajectory);
}

}  // namespace
