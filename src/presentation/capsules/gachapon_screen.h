// The page that hosts one capsule machine between levels. It has the machine made, wires the machine's events to its
// prompts and buttons (claim, claim the rest for a rewarded video, discard) and, once the machine has closed, runs the
// continuation it was given, once; the continuation closes the page.
//
// While an advert's answer is awaited (a capsule's or the rewarded claim's) every way out and every claim waits: a tap
// then does nothing, and the answer, bound to this page, reaches nothing once the page is gone. The discard button
// comes whenever capsules are left that cannot be claimed for free, so that a player without adverts can always
// leave.
//
// While the machine shows, the level's camera behind it draws blurred (`backgroundBlur` thousandths of the width
// between taps, at `backgroundBlurResolution` of the screen's size), until the page goes.
//
// `GachaButton` shows the progress towards the next opening, read once when it starts.
#pragma once

#include <string_view>
#include <vector>

#include "presentation/screens/screen.h"

class Text;
class UiImage;

namespace Veltweens {
class VeltweenAnimation;
}

namespace GachaSystem {
class GachaMachine;
}

namespace Game {
class CameraBlurEffect;
}

namespace ScreenSystem {

class AnimatedButton;

class GachaponScreen final : public Screen {
public:
    static void Describe(Fields<GachaponScreen>& fields);

    static constexpr std::string_view ClaimRewardPlace = "ad_rewarded_claim_gachapon_reward";

    ScreenType Type() const override { return ScreenType::Gachapon; }
    /// The only entry, once the screen manager has shown the screen.
    void Initialize(Callback onContinue);
    GachaSystem::GachaMachine* Machine() const { return _gachapon.Get(); }

    Ref<AnimatedButton> claimButton;
    Ref<AnimatedButton> rewardClaimButton;
    Ref<AnimatedButton> discardButton;
    Ref<Bralkit::UiSystem::View> selectAnimation;
    Ref<Bralkit::UiSystem::View> openGachaAnimation;
    Ref<Bralkit::UiSystem::View> openOthersGachaAnimation;
    float showClaimButtonDelay = 0.5f;          // s
    float showRewardedClaimButtonDelay = 0.5f;  // s
    Ref<Veltweens::VeltweenAnimation> waitClaimRewardedAnimation;
    float backgroundBlur = 4;
    float backgroundBlurResolution = 0.5f;

protected:
    void OnDestroy() override;

private:
    void BlurTheLevelBehind();
    bool IsAnswerPending() const;
    void Continue();
    void HideMachineThenContinue();
    void StartDiscardTimer();
    void OnClaim();
    void OnRewardClaim();
    void OnDiscard();
    void WaitReward();

    Ref<GachaSystem::GachaMachine> _gachapon;
    Ref<Game::CameraBlurEffect> _backgroundBlur;
    Callback _onCompleteAction;
    bool _continued = false;
    bool _claimed = false;
    bool _rewardClaimed = false;
    bool _discarded = false;
    bool _rewardRequested = false;
    Subscription _waitDisposable;
    Subscription _waitRewardDisposable;
    Subscription _claimTimer;
    Subscription _closeTimer;
};

}  // namespace ScreenSystem

namespace ScreenSystem {

class GachaButton final : public Component {
public:
    static void Describe(Fields<GachaButton>& fields);

    Ref<UiImage> fillImage;
    std::vector<Ref<Text>> progressLabels;
    Ref<Veltweens::VeltweenAnimation> notReadyAnimation;
    Ref<Veltweens::VeltweenAnimation> readyAnimation;

protected:
    void OnStart() override;
};

}  // namespace ScreenSystem
