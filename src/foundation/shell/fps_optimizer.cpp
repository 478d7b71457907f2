/*
 * Spreads one measurement over a level's life: `StartChecking` puts a counter on the level, the
 * counter collects a sample per window, and `FinishChecking` turns the median into two stored
 * flags. Once those flags exist, `StartChecking` stops measuring and applies the result instead.
 * The three settings can be replaced together from JSON.
 */
#include "foundation/shell/fps_optimizer.h"

#include <algorithm>

#include "cockpit/guidance/movement_trajectory_settings.h"
#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "engine/storage/json.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace Managers {
namespace {

// The remote record. Keys a text leaves out take these defaults, not the designer's values.
struct RemoteOptimizer {
    static void Describe(Fields<RemoteOptimizer>& fields) {
        fields.Optional("enabled", &RemoteOptimizer::enabled);
        fields.Optional("minFPS", &RemoteOptimizer::minFPS);
        fields.Optional("disableTrajectory", &RemoteOptimizer::disableTrajectory);
    }
    bool enabled = false;
    int minFPS = 0;
    bool disableTrajectory = true;
};

}  // namespace

using Bralkit::SaveSystem::CustomPrefs;

void FPSOptimizer::Describe(Fields<FPSOptimizer>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("enabled", &FPSOptimizer::enabled);
    fields.Optional("minFPS", &FPSOptimizer::minFPS);
    fields.Optional("disableTrajectory", &FPSOptimizer::disableTrajectory);
}

bool FPSOptimizer::IsChecked() {
    return CustomPrefs::GetBool("fps_optimizer_is_checked", false);
}

bool FPSOptimizer::IsLowPerformance() {
    return CustomPrefs::GetBool("fps_optimizer_is_low_performance", false);
}

// Until a result is stored, only the level at index 0 is measured; other levels start unchanged.
void FPSOptimizer::StartChecking(SceneObject& level) {
    if (!enabled) return;
    if (!IsChecked()) {
        if (Statistics::Instance().LevelIndex().Get() != 0) return;
        // Clears counters left from an earlier start on the same object, so samples of two runs do
        // not mix.
        for (FpsOptimizerCounter* old : level.FindAll<FpsOptimizerCounter>()) World::Current().Destroy(old);
        level.Add<FpsOptimizerCounter>();
        _isActive = true;
    } else if (IsLowPerformance()) {
        World::Current().System<RenderSystem>().DefaultSettings().shadows.quality = ShadowQuality::Off;
        // For the rest of the run, no trajectory line either.
        if (disableTrajectory) {
            Game::MovementTrajectorySystem::MovementTrajectorySettings::Instance().Data().levelCount = 0;
        }
    }
}

// The flags are written only when there is a median. A level that ended before its first window
// closed leaves the check open, so the first level measures again. With `minFPS` 30, a median of
// 29.5 counts as low and 30 does not.
void FPSOptimizer::FinishChecking(SceneObject& level) {
    if (!_isActive) return;
    if (FpsOptimizerCounter* counter = level.Find<FpsOptimizerCounter>()) {
        if (const std::optional<float> median = counter->TryGetMedianFPS()) {
            CustomPrefs::SetBool("fps_optimizer_is_checked", true);
            CustomPrefs::SetBool("fps_optimizer_is_low_performance", *median < static_cast<float>(minFPS));
        }
        World::Current().Destroy(counter);
    }
    _isActive = false;
}

// Blank, unparsable or unreadable text leaves the current values alone.
void FPSOptimizer::Deserialize(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    const std::optional<Value> parsed = Json::Parse(json);
    if (!parsed) return;
    // Filled from its own defaults, so {"enabled": true} also sets `minFPS` to 0, and no median
    // falls below that.
    RemoteOptimizer remote;
    if (!ReadRecord(*parsed, remote, DataForm::Engine)) return;
    enabled = remote.enabled;
    minFPS = remote.minFPS;
    disableTrajectory = remote.disableTrajectory;
}

std::string FPSOptimizer::Serialize() const {
    return Json::Write(WriteRecord(RemoteOptimizer{enabled, minFPS, disableTrajectory}, DataForm::Engine));
}

void FpsOptimizerCounter::Describe(Fields<FpsOptimizerCounter>& fields) {
    fields.Inherit<Component>();
}

void FpsOptimizerCounter::OnCreate() {
    // A pause throws away the window that spans it.
    Listen(GetWorld().OnPause, [this](bool paused) {
        if (paused) _wasPaused = true;
    });
}

void FpsOptimizerCounter::OnFrame() {
    // The first window starts at the unscaled clock's zero, when the application started.
    const float now = static_cast<float>(GetWorld().Time().unscaledTime);
    // The pause callback only sets a flag; the next frame restarts the window here and is not
    // counted itself.
    if (_wasPaused) {
        _wasPaused = false;
        _lastFrames = 0;
        _lastTime = now;
        return;
    }
    ++_lastFrames;
    if (now - _lastTime > RefreshRate) {
        // Divides by the real length, as a window closes on the first frame past one second: 61
        // frames in 1.02 s give 59.8, stored as 60.
        _fpsList.push_back(RoundToInt(_lastFrames / static_cast<double>(now - _lastTime)));
        _lastFrames = 0;
        _lastTime = now;
    }
}

// Sorts the samples in place. 50, 58, 60 give 58; 50, 58, 60, 61 give (58 + 60) / 2 = 59.
std::optional<float> FpsOptimizerCounter::TryGetMedianFPS() {
    std::sort(_fpsList.begin(), _fpsList.end());
    const size_t count = _fpsList.size();
    if (count == 0) return std::nullopt;
    const float median =
        count % 2 ? static_cast<float>(_fpsList[count / 2]) : (_fpsList[count / 2 - 1] + _fpsList[count / 2]) / 2.0f;
    if (median < 0) return std::nullopt;
    return median;
}

}  // namespace Managers
