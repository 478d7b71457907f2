// The amount of one currency as the wallet holds it, with what the level has collected so far: it pops up when the
// wallet changes, and when the level collects more it plays its collect animation and hides again after
// `temporaryCollectHideDelay` seconds.
#pragma once

#include "economy/wallet/currency_type.h"
#include "foundation/kit/ui_system/view.h"

class Text;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class CurrencyPanel final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<CurrencyPanel>& fields);

    /// Reads and shows the wallet's amount plus the temporary one.
    void Recalculate();
    bool TrackCountUpdate() const { return _trackCountUpdate; }
    /// Off: the panel ignores the wallet's events.
    void SetTrackCountUpdate(bool track) { _trackCountUpdate = track; }

    CurrencySystem::CurrencyType currencyType = CurrencySystem::CurrencyType::Default;
    Ref<Text> currencyCountLabel;
    Ref<Veltweens::VeltweenAnimation> temporaryCollectAnimation;
    float temporaryCollectHideDelay = 3;  // s

protected:
    void OnCreate() override;
    void OnShowStart(bool immediately, Callback continuation) override;

private:
    void ListenToWallet();
    void WalletUpdated();
    void TemporaryIncreased();
    void Collect();

    int _currentCurrencyCount = 0;
    int _temporaryCurrencyCount = 0;
    bool _trackCountUpdate = true;
    Subscription _temporaryCollectDisposable;
    Subscription _walletUpdate;
    Subscription _walletTemporaryIncrease;
};

}  // namespace ScreenSystem
