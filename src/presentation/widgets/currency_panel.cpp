/*
 * Listens to the wallet and turns its two events into showing, animating and hiding the panel.
 * `Recalculate` refreshes the amounts and the label on either event; the timer in
 * `_temporaryCollectDisposable` is what hides the panel again, and the start of any show cancels
 * it.
 */
#include "presentation/widgets/currency_panel.h"

#include <string>

#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

using CurrencySystem::CurrencyData;

void CurrencyPanel::Describe(Fields<CurrencyPanel>& fields) {
    fields.Inherit<View>();
    fields.Optional("currencyType", &CurrencyPanel::currencyType);
    fields.Optional("currencyCountLabel", &CurrencyPanel::currencyCountLabel);
    fields.Optional("temporaryCollectAnimation", &CurrencyPanel::temporaryCollectAnimation);
    fields.Optional("temporaryCollectHideDelay", &CurrencyPanel::temporaryCollectHideDelay);
}

void CurrencyPanel::OnCreate() {
    View::OnCreate();
    // The wallet a statistics reset makes is a new one, to be heard again; the panel's own listeners end with it.
    Listen(CurrencyData::OnReset(), [this] {
        ListenToWallet();
        Recalculate();
    });
    ListenToWallet();
    Recalculate();
    Show(true);
}

// Assigning the subscriptions replaces those to the previous wallet, so it can be called again
// after a reset.
void CurrencyPanel::ListenToWallet() {
    CurrencyData& wallet = CurrencyData::Instance();
    _walletUpdate = Listen(wallet.OnUpdate(), [this] { WalletUpdated(); });
    _walletTemporaryIncrease = Listen(wallet.OnTemporaryIncrease(), [this] { TemporaryIncreased(); });
}

void CurrencyPanel::Recalculate() {
    const CurrencyData& wallet = CurrencyData::Instance();
    _currentCurrencyCount = wallet.Get(currencyType);
    _temporaryCurrencyCount = wallet.GetTemporary(currencyType);
    Text* label = currencyCountLabel.Get();
    if (!label) return;
    // The sum stops at the limit of `int` instead of wrapping round.
    label->SetText(std::to_string(SaturatingAdd(_currentCurrencyCount, _temporaryCurrencyCount)));
    if (SceneObject* parent = label->Host().Parent()) {
        // The new number may be of another width, so the group around the label is laid out again.
        if (LayoutGroup* group = parent->FindInParents<LayoutGroup>()) group->Rebuild();
    }
}

void CurrencyPanel::OnShowStart(bool immediately, Callback continuation) {
    _temporaryCollectDisposable.Cancel();
    View::OnShowStart(immediately, continuation);
}

// Sets no hide timer: a panel popped up by this event stays, and one already shown keeps whatever
// timer is running. With tracking off the label goes stale until the next tracked event, a wallet
// reset or a call to `Recalculate`.
void CurrencyPanel::WalletUpdated() {
    if (!_trackCountUpdate) return;
    Recalculate();
    if (IsShown()) return;
    ResetAnimation();
    Show(false);
}

void CurrencyPanel::TemporaryIncreased() {
    if (!_trackCountUpdate) return;
    Recalculate();
    _temporaryCollectDisposable.Cancel();
    if (IsShown()) {
        Collect();
        return;
    }
    ResetAnimation();
    // When hidden, the collect animation waits for the show to finish, and the hide delay counts
    // from then.
    Show(false, Bind([this] { Collect(); }));
}

void CurrencyPanel::Collect() {
    if (Veltweens::VeltweenAnimation* animation = temporaryCollectAnimation.Get()) animation->PlayForwardFromStart();
    _temporaryCollectDisposable.Cancel();
    // Each collection restarts the wait: with a delay of 3 s, collections at 0 s and 2 s on a
    // shown panel hide it at 5 s.
    _temporaryCollectDisposable = After(temporaryCollectHideDelay, [this] {
        if (IsShown()) Hide(false);
    });
}

}  // namespace ScreenSystem
