/*
 * Shows the wallet's default currency as short text on an optional label. OnStart jumps to the
 * wallet's amount, writes the text, then polls Value(); each later change goes through
 * OnUpdateValue, which refreshes the text and passes the value on to the base class.
 * ForceUpdateValue jumps, while UpdateValue counts up.
 */
#include "presentation/widgets/money_currency_counter.h"

#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "foundation/kit/extensions/string_extensions.h"

namespace ScreenSystem {

using CurrencySystem::CurrencyData;
using CurrencySystem::CurrencyType;

namespace {
int WalletMoney() {
    return CurrencyData::Instance().GetWithoutTemporary(CurrencyType::Default);
}
}  // namespace

void MoneyCurrencyCounter::Describe(Fields<MoneyCurrencyCounter>& fields) {
    fields.Inherit<BaseCurrencyCounter>();
    fields.Optional("currencyText", &MoneyCurrencyCounter::currencyText);
}

CurrencyType MoneyCurrencyCounter::Type() const {
    return CurrencyType::Default;
}

void MoneyCurrencyCounter::OnStart() {
    ForceUpdateValue();
    ShowText(Value());
    // Polled once a frame, so that the steps of one frame give one update.
    WhenChanged([this] { return Value(); },
                [this, first = true](int value) mutable {
                    // The first call is swallowed because ShowText has already written the
                    // starting value.
                    if (!first) OnUpdateValue(value);
                    first = false;
                });
}

void MoneyCurrencyCounter::ForceUpdateValue() {
    JumpTo(WalletMoney());
}

void MoneyCurrencyCounter::UpdateValue(float delay, float duration, Callback callback) {
    // Passes the function itself, not its result, so the amount isn't read on this line.
    CountUpTo(WalletMoney, delay, duration, std::move(callback));
}

void MoneyCurrencyCounter::OnUpdateValue(int value) {
    ShowText(value);
    BaseCurrencyCounter::OnUpdateValue(value);
}

void MoneyCurrencyCounter::ShowText(int value) {
    if (Text* text = currencyText.Get()) text->SetText(Bralkit::Extensions::IntExtensions::ToKFormat(value));
}

}  // namespace ScreenSystem
