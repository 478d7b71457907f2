// The amounts every player starts with, granted once per currency (only while the wallet has no entry for it), and
// the remote record `currencyManagerJson` that may replace them at boot. content/settings/currency_manager.
#pragma once

#include <string_view>
#include <vector>

#include "economy/wallet/currency_type.h"
#include "foundation/kit/asset_singleton.h"

namespace CurrencySystem {

class CurrencyManager final : public AssetSingleton<CurrencyManager> {
public:
    struct CurrencyInfo {
        static void Describe(Fields<CurrencyInfo>& fields);
        CurrencyType type = CurrencyType::None;
        int count = 0;
    };

    static void Describe(Fields<CurrencyManager>& fields);

    std::vector<CurrencyInfo> startCurrencyInfos;

    /// Once per run when the game starts, and after the debug reset of all preferences.
    void ApplyStartCurrency() const;
    /// {"startCurrencyInfos": [{"type": 1, "count": 100}]}; a blank or unreadable text changes nothing.
    void Deserialize(std::string_view json);
};

}  // namespace CurrencySystem
