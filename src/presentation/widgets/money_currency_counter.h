// The money counter on the UI canvas: the wallet's money less what the level has yet to fly in, in short form (999,
// 1K, 1.2K, 12.3K). It jumps to the wallet at the start of the scene and when told, and counts up when the coins of
// the fly-to-counter effect land.
#pragma once

#include "presentation/widgets/base_currency_counter.h"

class Text;

namespace ScreenSystem {

class MoneyCurrencyCounter final : public BaseCurrencyCounter {
public:
    static void Describe(Fields<MoneyCurrencyCounter>& fields);

    CurrencySystem::CurrencyType Type() const override;
    void ForceUpdateValue() override;
    void UpdateValue(float delay, float duration, Callback callback = {}) override;

    Ref<Text> currencyText;

protected:
    void OnStart() override;
    void OnUpdateValue(int value) override;

private:
    void ShowText(int value);
};

}  // namespace ScreenSystem
