// The level-end presentation on the win screen, in the variant that the star track's panel type chooses. It shows
// the level's money, flies the level's stars one by one into the track's current cell, plays an unlock when that
// cell reaches zero, and then offers the next button (or goes on by itself after an unlock). ComingSoon flies its
// designer-placed stars, all three; Summary shows the summary panel, flies only the earned stars and, when a star
// was missed, offers a restart that takes the level back.
//
// Leaving is once: the first of next and restart to act disarms the other and every button of the screen. Every
// delay, in seconds, is a timer of the variant.
#pragma once

#include <vector>

#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "presentation/screens/view_info.h"

class ParticleSystem;

namespace ScreenSystem {
class AnimatedButton;
}

namespace UnlockVehicleSystem {

class LevelResultData;
class RewardPanel;
class SummaryPanel;
class UnlockVehicleProgress;

class BaseUnlockVehicleScreenVariant : public Component {
public:
    struct StarInfo {
        static void Describe(Fields<StarInfo>& fields);
        Ref<SceneObject> starObject;
        Ref<ParticleSystem> startFX;
    };

    static void Describe(Fields<BaseUnlockVehicleScreenVariant>& fields);
    /// s taken off each later star's flight in the Summary variant.
    static constexpr float DurationDecreaseFactor = 0.03f;
    /// s the coins take to reach the money counter.
    static constexpr float MoneyMoveDuration = 0.7f;

    virtual UnlockVehiclePanelType Type() const = 0;
    virtual void Initialize(const LevelResultData& result);

    std::vector<ScreenSystem::ViewInfo> viewInfos;
    Ref<ScreenSystem::AnimatedButton> restartButton;
    float restartButtonDelay = 1;
    Ref<ScreenSystem::AnimatedButton> nextButton;
    float nextButtonDelay = 1;
    Ref<RewardPanel> moneyPanel;
    float showMoneyPanelDelay = 0.3f;
    float showCurrencyCounterDelay = 0.5f;
    Ref<UnlockVehicleProgress> unlockProgress;
    float moveStarDuration = 0.6f;
    Curve moveStarCurve = Curve::Linear();
    float scaleStarDuration = 0.6f;
    Curve scaleStarCurve = Curve::Linear();
    float delayBetweenCollectStar = 0.25f;

protected:
    /// Flights at `delayBetweenCollectStar` × list index; inactive stars are skipped but keep their slot.
    void CollectStars(const std::vector<StarInfo>& stars, Delegate<bool> callback);
    /// Flights at accumulated delays over the active stars only, each a little shorter than the one before.
    void CollectStars2(const std::vector<StarInfo>& stars, Delegate<bool> callback);
    /// After an unlock the next action runs at once; otherwise the next button shows after its delay.
    void InitializeNextButton(bool isNewVehicleUnlocked);
    void InitializeRestartButton();
    /// After `delay` s, unless the screen has been left: the button shows and its press calls `press`.
    void ArmButton(const Ref<ScreenSystem::AnimatedButton>& button, float delay, Subscription& listening,
                   void (BaseUnlockVehicleScreenVariant::*press)());

private:
    void Fly(const StarInfo& star, float delay, float moveDuration, float scaleDuration, int activeCount,
             Delegate<bool> callback);
    void OnNext();
    /// The next-button action; `afterUnlock`: run by the unlock screen's claim, which stays up until the next
    /// level covers it.
    void GoOn(bool afterUnlock);
    void OnRestart();
    /// True the first time: the other way out and both buttons are disarmed.
    bool TryLeave();

    int _landed = 0;
    bool _hasLeft = false;
    Subscription _next;
    Subscription _restart;
};

class ComingSoonUnlockVehicleVariant final : public BaseUnlockVehicleScreenVariant {
public:
    static void Describe(Fields<ComingSoonUnlockVehicleVariant>& fields);

    UnlockVehiclePanelType Type() const override { return UnlockVehiclePanelType::ComingSoon; }
    void Initialize(const LevelResultData& result) override;

    std::vector<StarInfo> starInfos;
    float delayBeforeCollectStars = 0.8f;
};

class SummaryUnlockVehicleVariant final : public BaseUnlockVehicleScreenVariant {
public:
    static void Describe(Fields<SummaryUnlockVehicleVariant>& fields);

    UnlockVehiclePanelType Type() const override { return UnlockVehiclePanelType::Summary; }
    void Initialize(const LevelResultData& result) override;

    Ref<SummaryPanel> summaryPanel;
    float delayBeforeShowSummaryPanel = 0.2f;
    Ref<Template> starFXTemplate;
    Vec3 fxScale{1};
    float delayBeforeCollectStars = 1.6f;

private:
    std::vector<StarInfo> _starInfos;
};

}  // namespace UnlockVehicleSystem
