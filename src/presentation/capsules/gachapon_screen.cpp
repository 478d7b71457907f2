/*
 * Runs one capsule machine as a chain of callbacks: the machine is made, shown and prepared, the
 * first tap hides the prompt, an opened capsule brings the claim button, and the claim brings the
 * rewarded claim and the discard button. One-way flags record what was claimed or discarded, so a
 * second tap cannot repeat a step. The machine's advert gate holds the buttons back while an
 * answer is awaited. The ways out meet in `Continue`, which runs the given callback once. A
 * separate button component draws the Gears held against the opening cost.
 */
#include "presentation/capsules/gachapon_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/capsules/gachapon_controller.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/game_settings.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/capsules/gacha_machine.h"
#include "presentation/capsules/loot_box_controller.h"
#include "presentation/render/camera_blur_effect.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"

namespace ScreenSystem {
namespace {

using GachaSystem::GachaOpenType;

float DiscardDelay() {
    return Core::GameSettings::Instance().CurrentGachaponData().gachaponScreenData.delayBeforeShowDiscard;
}

void ShowAnimated(Bralkit::UiSystem::View* view) {
    if (view) view->Show(false);
}

// The shown test matters because a button may still be waiting for its timer when a later step
// wants it gone.
void HideIfShown(Bralkit::UiSystem::View* view) {
    if (view && view->IsShown()) view->Hide(false);
}

}  // namespace

void GachaponScreen::Describe(Fields<GachaponScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("claimButton", &GachaponScreen::claimButton);
    fields.Optional("rewardClaimButton", &GachaponScreen::rewardClaimButton);
    fields.Optional("discardButton", &GachaponScreen::discardButton);
    fields.Optional("selectAnimation", &GachaponScreen::selectAnimation);
    fields.Optional("openGachaAnimation", &GachaponScreen::openGachaAnimation);
    fields.Optional("openOthersGachaAnimation", &GachaponScreen::openOthersGachaAnimation);
    fields.Optional("showClaimButtonDelay", &GachaponScreen::showClaimButtonDelay);
    fields.Optional("showRewardedClaimButtonDelay", &GachaponScreen::showRewardedClaimButtonDelay);
    fields.Optional("waitClaimRewardedAnimation", &GachaponScreen::waitClaimRewardedAnimation);
    fields.Optional("backgroundBlur", &GachaponScreen::backgroundBlur);
    fields.Optional("backgroundBlurResolution", &GachaponScreen::backgroundBlurResolution);
}

// Without a controller or a usable machine the continuation runs at once, so the flow between
// levels goes on as if the page had finished.
void GachaponScreen::Initialize(Callback onContinue) {
    _onCompleteAction = std::move(onContinue);
    auto* controller = LootBoxSystem::LootBoxController::InstanceIfExist();
    GachaSystem::GachaMachine* machine = controller ? controller->CreateGachapon() : nullptr;
    if (!machine) return Continue();
    _gachapon = machine;
    // Done only once a machine exists, so a failed start leaves the camera unblurred.
    BlurTheLevelBehind();

    // The machine's events are wired before `Show`, so none raised during the opening is missed.
    // Each handler first removes this page's listeners from its event and so acts once.
    Listen(machine->OnFirstCapsuleClick(), [this] {
        if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->OnFirstCapsuleClick().RemoveListenersOf(this);
        HideIfShown(selectAnimation.Get());
    }).Release();
    Listen(machine->OnOpenCapsule(), [this] {
        if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->OnOpenCapsule().RemoveListenersOf(this);
        Bralkit::UiSystem::View* open = openGachaAnimation.Get();
        // The claim button comes `showClaimButtonDelay` after the opening view has finished
        // showing, or after that delay alone when there is no such view.
        const auto showClaim = [this] {
            _claimTimer = After(showClaimButtonDelay, [this] { ShowAnimated(claimButton.Get()); });
        };
        if (!open) return showClaim();
        open->Show(false, Bind(showClaim));
    }).Release();
    Listen(machine->OnOpenOtherCapsules(), [this] {
        if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->OnOpenOtherCapsules().RemoveListenersOf(this);
        ShowAnimated(openOthersGachaAnimation.Get());
    }).Release();
    if (AnimatedButton* claim = claimButton.Get()) Listen(claim->OnClick(), [this] { OnClaim(); }).Release();
    if (AnimatedButton* reward = rewardClaimButton.Get())
        Listen(reward->OnClick(), [this] { OnRewardClaim(); }).Release();
    if (AnimatedButton* discard = discardButton.Get()) Listen(discard->OnClick(), [this] { OnDiscard(); }).Release();

    // In the other modes discarding is offered after the free reward, and collecting everything
    // closes the page by itself. In `Default` the discard timer starts from `OnClaim` instead.
    if (machine->OpenMode() != GachaOpenType::Default) {
        Listen(machine->OnCollectFreeReward(), [this] {
            if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->OnCollectFreeReward().RemoveListenersOf(this);
            StartDiscardTimer();
        }).Release();
        Listen(machine->OnAllRewardCollected(), [this] {
            if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->OnAllRewardCollected().RemoveListenersOf(this);
            // The timer goes before the button is hidden; left running, it could bring the discard
            // button back during the 0.9 s before closing.
            _waitDisposable.Cancel();
            HideIfShown(discardButton.Get());
            _closeTimer = After(0.9f, [this] { HideMachineThenContinue(); });
        }).Release();
    }
    // The select prompt waits for two steps in turn, the machine's showing and then its
    // preparation.
    machine->Show(Bind([this] {
        if (GachaSystem::GachaMachine* live = _gachapon.Get())
            live->PrepareOpen(Bind([this] { ShowAnimated(selectAnimation.Get()); }));
    }));
}

// A machine that is gone counts as nothing pending, so the buttons are not held back by it.
bool GachaponScreen::IsAnswerPending() const {
    GachaSystem::GachaMachine* machine = _gachapon.Get();
    return machine && machine->AdvertGate().IsPending();
}

void GachaponScreen::BlurTheLevelBehind() {
    auto* cameras = Game::CameraSystem::CameraController::InstanceIfExist();
    Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    // An existing blur is kept, so the camera never gets a second one from this page.
    if (!camera || _backgroundBlur) return;
    auto* blur = camera->Host().Add<Game::CameraBlurEffect>();
    blur->resolutionFactor = backgroundBlurResolution;
    blur->SetBlur(backgroundBlur);
    _backgroundBlur = blur;
}

// The blur sits on the camera's object, not on this page, so it would outlive the page if it were
// not destroyed here.
void GachaponScreen::OnDestroy() {
    if (Game::CameraBlurEffect* blur = _backgroundBlur.Get()) GetWorld().Destroy(blur);
    Screen::OnDestroy();
}

void GachaponScreen::Continue() {
    // The flag is set before the callback runs, so a call that comes back in from the callback
    // does nothing.
    if (std::exchange(_continued, true)) return;
    if (_onCompleteAction) _onCompleteAction();
}

// The continuation waits until the machine has hidden; with no machine left there is nothing to
// wait for.
void GachaponScreen::HideMachineThenContinue() {
    GachaSystem::GachaMachine* machine = _gachapon.Get();
    if (!machine) return Continue();
    machine->Hide(Bind([this] { Continue(); }));
}

void GachaponScreen::StartDiscardTimer() {
    // Kept in `_waitDisposable` so that a pay-out or a full collection can cancel it before the
    // button appears.
    _waitDisposable = After(DiscardDelay(), [this] { ShowAnimated(discardButton.Get()); });
}

void GachaponScreen::OnClaim() {
    // The pending test comes first: a tap made while an answer is awaited stops there and does not
    // use up `_claimed`.
    if (IsAnswerPending() || std::exchange(_claimed, true)) return;
    HideIfShown(claimButton.Get());
    HideIfShown(openGachaAnimation.Get());
    GachaSystem::GachaMachine* machine = _gachapon.Get();
    if (!machine) return;
    machine->ClaimMainReward(Bind([this] {
        // The delay runs alongside `ShowOtherRewards`, which is started just below without waiting
        // for it.
        _claimTimer = After(showRewardedClaimButtonDelay, [this] {
            // A discard made during the delay keeps the rewarded button and its timer from
            // starting.
            if (_discarded) return;
            ShowAnimated(rewardClaimButton.Get());
            auto* sdk = Managers::OvraKitManager::Instance();
            // A missing kit counts as no advert. The timeline then jumps to its end state, the
            // waiting look, and `WaitReward` plays it back once an advert is ready.
            if (Veltweens::VeltweenAnimation* wait = waitClaimRewardedAnimation.Get();
                wait && !(sdk && sdk->IsRewardedAvailable(ClaimRewardPlace))) {
                wait->SetEndState();
                WaitReward();
            }
            // Counted from the moment the rewarded button appears: with the default 0.5 s and a
            // discard delay of 2 s, the discard button comes 2.5 s after the main reward is
            // claimed.
            StartDiscardTimer();
        });
        if (GachaSystem::GachaMachine* live = _gachapon.Get()) live->ShowOtherRewards({});
    }));
}

void GachaponScreen::OnRewardClaim() {
    // One request at a time, and one pay-out per screen.
    if (_rewardClaimed || _discarded || _rewardRequested || IsAnswerPending()) return;
    auto* sdk = Managers::OvraKitManager::Instance();
    GachaSystem::GachaMachine* machine = _gachapon.Get();
    if (!sdk || !machine) return;
    // Flag and gate are set before the request, so an answer given during the call still finds
    // them set and can clear them. Each `Begin` is paired with the `End` in the answer.
    _rewardRequested = true;
    machine->AdvertGate().Begin();
    sdk->ShowRewarded(ClaimRewardPlace, Delegate<bool>(this, [this](bool paid) {
                          // Cleared on either answer, so after an unpaid one the player can tap
                          // the button again.
                          _rewardRequested = false;
                          GachaSystem::GachaMachine* live = _gachapon.Get();
                          if (live) live->AdvertGate().End();
                          if (!paid) {
                              if (auto* screens = ScreenManager::InstanceIfExist()) screens->TryShowError();
                              return;
                          }
                          if (std::exchange(_rewardClaimed, true) || _discarded || !live) return;
                          HideIfShown(rewardClaimButton.Get());
                          // From here the page closes by itself, so the pending discard offer is
                          // withdrawn first.
                          _waitDisposable.Cancel();
                          HideIfShown(discardButton.Get());
                          live->ClaimOtherRewards(Bind([this] {
                              HideIfShown(openOthersGachaAnimation.Get());
                              HideMachineThenContinue();
                          }));
                      }));
}

void GachaponScreen::OnDiscard() {
    // `_discarded` is set only when the earlier tests let the tap through, so a tap that was held
    // back can be made again later.
    if (IsAnswerPending() || _rewardClaimed || std::exchange(_discarded, true)) return;
    HideIfShown(discardButton.Get());
    GachaSystem::GachaMachine* machine = _gachapon.Get();
    if (machine && machine->OpenMode() != GachaOpenType::Default) return HideMachineThenContinue();
    HideIfShown(rewardClaimButton.Get());
    Bralkit::UiSystem::View* others = openOthersGachaAnimation.Get();
    // In `Default` the view of the other capsules leaves first and the machine follows; if that
    // view is not up, the machine hides straight away.
    if (!others || !others->IsShown()) return HideMachineThenContinue();
    others->Hide(false, Bind([this] { HideMachineThenContinue(); }));
}

// Asks once a second and starts itself again until an advert is available, then plays the waiting
// look back to its beginning.
void GachaponScreen::WaitReward() {
    _waitRewardDisposable = After(1, [this] {
        auto* sdk = Managers::OvraKitManager::Instance();
        if (!sdk || !sdk->IsRewardedAvailable(ClaimRewardPlace)) return WaitReward();
        if (Veltweens::VeltweenAnimation* wait = waitClaimRewardedAnimation.Get()) wait->PlayBackward();
        _waitRewardDisposable.Cancel();
    });
}

void GachaButton::Describe(Fields<GachaButton>& fields) {
    fields.Inherit<Component>();
    fields.Optional("fillImage", &GachaButton::fillImage);
    fields.Optional("progressLabels", &GachaButton::progressLabels);
    fields.Optional("notReadyAnimation", &GachaButton::notReadyAnimation);
    fields.Optional("readyAnimation", &GachaButton::readyAnimation);
}

// With 30 Gears and a cost of 50 the labels read "30/50", the bar fills to 0.6 and the not-ready
// look is chosen. With 75 Gears the label reads "75/50" while the bar stops at 1.
void GachaButton::OnStart() {
    // Both looks return to their beginning first, so the one not chosen below stays there.
    if (Veltweens::VeltweenAnimation* notReady = notReadyAnimation.Get()) notReady->SetBeginState();
    if (Veltweens::VeltweenAnimation* ready = readyAnimation.Get()) ready->SetBeginState();
    const int gears = CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Gears);
    const int cost = GachaSystem::GachaponController::Instance().GetOpenCost();
    for (const Ref<Text>& label : progressLabels) {
        if (Text* text = label.Get()) text->SetText(fmt::format("{}/{}", gears, cost));
    }
    // A free opening is always within reach.
    if (UiImage* fill = fillImage.Get())
        fill->fillAmount =
            cost <= 0 ? 1.0f : std::clamp(static_cast<float>(gears) / static_cast<float>(cost), 0.0f, 1.0f);
    // Holding exactly the cost counts as ready, and so does a cost of 0 with no Gears, which
    // agrees with the full bar.
    Veltweens::VeltweenAnimation* look = gears < cost ? notReadyAnimation.Get() : readyAnimation.Get();
    if (look) look->SetEndState();
}

}  // namespace ScreenSystem
