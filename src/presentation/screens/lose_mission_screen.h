// The page after a failed level: its child views come one after another, then a retry button that offers an
// interstitial and plays the level again.
#pragma once

#include <vector>

#include "presentation/screens/screen.h"
#include "presentation/screens/view_info.h"

namespace ScreenSystem {

class AnimatedButton;

class LoseMissionScreen final : public Screen {
public:
    static void Describe(Fields<LoseMissionScreen>& fields);

    static constexpr const char* InterstitialPlace = "ad_interstitial_level_fail_2";

    ScreenType Type() const override { return _type; }
    /// Called by the level right after it showed the screen.
    void Initialize();

    std::vector<ViewInfo> viewInfos;
    Ref<AnimatedButton> retryButton;
    float retryButtonDelay = 1;  // s

protected:
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    void Retry();

    ScreenType _type = ScreenType::LoseMission;
};

}  // namespace ScreenSystem
