/*
 * Runs a button that trades a rewarded advert for money. A press asks the advert service to play
 * one, and its answer either credits the reward and sends money flying or brings up the error
 * message. Touches are accepted from the end of showing until the start of hiding. Hiding is also
 * when a missing advert is noticed: the button then takes its waiting look and polls until an
 * advert is ready.
 */
#include "presentation/customisation/garage_rewarded_button.h"

#include "economy/wallet/currency_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/lifecycle/reward_controller.h"
#include "presentation/screens/screen_manager.h"

namespace ScreenSystem::Customization {
namespace {

constexpr std::string_view IncomePlace = "garage_rewarded_button";
// How long the money takes to fly to its counter, s.
constexpr float MoneyFlight = 0.7f;

// Without the advert service no advert counts as ready, so the button waits.
bool AdvertReady() {
    Managers::OvraKitManager* sdk = Managers::OvraKitManager::Instance();
    return sdk && sdk->IsRewardedAvailable(GarageRewardedButton::RewardPlace);
}

}  // namespace

void GarageRewardedButton::Describe(Fields<GarageRewardedButton>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("labelFormat", &GarageRewardedButton::labelFormat);
    fields.Optional("labels", &GarageRewardedButton::labels);
    fields.Optional("effectorStartPoint", &GarageRewardedButton::effectorStartPoint);
    fields.Optional("raycastImage", &GarageRewardedButton::raycastImage);
    fields.Optional("waitRewardedAnimation", &GarageRewardedButton::waitRewardedAnimation);
}

void GarageRewardedButton::OnCreate() {
    AnimatedButton::OnCreate();
    _click = OnClick().Add(this, [this] { Press(); });
    std::string label = labelFormat;
    const std::string amount = Core::RewardController::Instance().GarageButtonRewardString();
    // Only the first "{0}" is replaced, 3 being its length: "+{0}" with an amount of "500" gives
    // "+500". A format without it is shown as it stands. The text is made once, at creation.
    if (const size_t at = label.find("{0}"); at != std::string::npos) label.replace(at, 3, amount);
    for (const Ref<Text>& text : labels) {
        if (text) text->SetText(label);
    }
}

void GarageRewardedButton::OnShowFinish(bool immediately, Callback callback) {
    if (UiImage* image = raycastImage.Get()) image->raycastTarget = true;
    AnimatedButton::OnShowFinish(immediately, callback);
}

void GarageRewardedButton::OnHideStart(bool immediately, Callback continuation) {
    // Touches stop before the hide animation begins, so a button on its way out cannot start an
    // advert.
    if (UiImage* image = raycastImage.Get()) image->raycastTarget = false;
    if (Veltweens::VeltweenAnimation* waiting = waitRewardedAnimation.Get(); waiting && !AdvertReady()) {
        // It comes back in the waiting look.
        waiting->SetEndState();
        Poll();
    }
    AnimatedButton::OnHideStart(immediately, continuation);
}

void GarageRewardedButton::Poll() {
    _poll = After(1, [this] {
        // Each wait lasts one second and arms the next one itself. An advert that becomes ready
        // 2.4 s after the hide is noticed at the third check, and playing the animation backward
        // from its end state removes the waiting look.
        if (!AdvertReady()) return Poll();
        if (Veltweens::VeltweenAnimation* waiting = waitRewardedAnimation.Get()) waiting->PlayBackward();
    });
}

void GarageRewardedButton::Press() {
    Managers::OvraKitManager* sdk = Managers::OvraKitManager::Instance();
    if (!sdk) return;
    sdk->ShowRewarded(RewardPlace, Delegate<bool>(this, [this](bool paid) {
                          if (!paid) {
                              if (ScreenManager* screens = ScreenManager::Instance()) screens->TryShowError();
                              return;
                          }
                          // The wallet is credited before the effect starts, so the reward does
                          // not depend on the flight finishing.
                          CurrencySystem::CurrencyData::Instance().IncreaseSoftCurrency(
                              Core::RewardController::Instance().GarageButtonReward(), IncomePlace);
                          CurrencySystem::CurrencyManager& money = CurrencySystem::CurrencyManager::Instance();
                          const SceneObject* start = effectorStartPoint.Get();
                          // Without a start point the money flies from the button itself.
                          money.CreateMoneyEffector(CurrencySystem::MoneyEffectType::Big,
                                                    start ? start->Position() : Host().Position());
                          money.CollectCurrencyEffector(MoneyFlight, false);
                      }));
}

}  // namespace ScreenSystem::Customization
