// Measures the frame rate during the player's very first level, once per installation; when its median is below a
// threshold, every later level runs without shadows. content/settings/fps_optimizer; the remote configuration may
// replace its values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/asset_singleton.h"

namespace Managers {

class FPSOptimizer final : public AssetSingleton<FPSOptimizer> {
public:
    static void Describe(Fields<FPSOptimizer>& fields);

    /// The level calls these as it begins and as it ends; `level` is the level's object.
    void StartChecking(SceneObject& level);
    void FinishChecking(SceneObject& level);
    void Deserialize(std::string_view json);
    /// The remote text of the asset's record, for designers.
    std::string Serialize() const;

    static bool IsChecked();
    static bool IsLowPerformance();

    bool enabled = false;
    int minFPS = 30;
    bool disableTrajectory = true;

private:
    bool _isActive = false;
};

/// Counts frames in windows of one second of unscaled time; a window that spans a pause is thrown away.
class FpsOptimizerCounter final : public Component {
public:
    static constexpr float RefreshRate = 1.0f;
    static void Describe(Fields<FpsOptimizerCounter>& fields);

    /// The median sample, or none when there is no sample.
    std::optional<float> TryGetMedianFPS();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int _lastFrames = 0;
    float _lastTime = 0;
    bool _wasPaused = false;
    std::vector<int> _fpsList;
};

}  // namespace Managers
