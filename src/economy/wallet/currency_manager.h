// The amounts every player starts with, granted once per currency (only while the wallet has no entry for it), and
// the remote record `currencyManagerJson` that may replace them at boot. It also owns the fly-to-counter effect:
// coins burst where a reward was earned and fly into the counter of their currency, which then counts up. The wallet
// has changed before the effect plays; the effect only shows it. content/settings/currency_manager.
#pragma once

#include <string_view>
#include <vector>

#include "economy/wallet/currency_type.h"
#include "engine/content/named_enum.h"
#include "engine/core/math.h"
#include "foundation/kit/asset_singleton.h"

class Template;

namespace CurrencySystem {

class CurrencyEffector;

/// How big a money reward's effect is: how many bursts of coins.
NAMED_ENUM(MoneyEffectType, None = 0, Small = 1, Medium = 2, Big = 3, Huge = 4);

class CurrencyManager final : public AssetSingleton<CurrencyManager> {
public:
    struct CurrencyInfo {
        static void Describe(Fields<CurrencyInfo>& fields);
        CurrencyType type = CurrencyType::None;
        int count = 0;
    };

    static void Describe(Fields<CurrencyManager>& fields);

    std::vector<CurrencyInfo> startCurrencyInfos;
    /// One effector template per currency that can fly.
    std::vector<Ref<Template>> currencyEffectors;

    /// Once per run when the game starts, and after the debug reset of all preferences.
    void ApplyStartCurrency() const;
    /// {"startCurrencyInfos": [{"type": 1, "count": 100}]}; a blank or unreadable text changes nothing.
    void Deserialize(std::string_view json);

    /// A waiting effector of the currency at a world point, on the UI manager's canvas; none without a template.
    CurrencyEffector* CreateCurrencyEffector(CurrencyType type, const Vec3& worldPosition);
    /// 1 to 4 money effectors at one point, by size.
    void CreateMoneyEffector(MoneyEffectType size, const Vec3& worldPosition);
    /// Flies every waiting effector whose counter exists into it (`moveDuration` s), each asking its counter to count
    /// up; the callback runs `moveDuration` + 0.7 s later, whether or not any flew.
    void CollectCurrencyEffector(float moveDuration, bool hideOnFinish, Callback callback = {});
    /// Starts the first waiting effector of the currency towards the target; the callback at once without one.
    void PlayCurrencyEffector(CurrencyType type, SceneObject& target, float moveDuration, Callback callback = {});
    void RemoveCurrencyEffector(CurrencyEffector& effector);
    const std::vector<Ref<CurrencyEffector>>& Effectors() const { return _effectors; }

private:
    std::vector<Ref<CurrencyEffector>> _effectors;
};

}  // namespace CurrencySystem
