// The player's wallet: one saved count per currency, plus a temporary count per currency that is never saved and
// tells the counters what they must not show yet (a level's collected Gears before completion, the level reward
// until the win screen flies it in). Every change of a saved count writes the whole wallet under "currency_data"
// and then raises `OnUpdate`. Sums saturate at the limits of a 32-bit count; negative counts are legal.
//
// One wallet per run, loaded on first use and kept in the world; a statistics reset drops it and raises the static
// `OnReset`, after which listeners subscribe again to the next `Instance`.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "economy/wallet/currency_type.h"
#include "engine/reactive/event.h"

namespace CurrencySystem {

class CurrencyData final {
public:
    static constexpr std::string_view PrefsKey = "currency_data";
    using Counts = std::map<CurrencyType, int>;

    /// Loads the saved wallet on first use; a missing or unreadable one gives an empty wallet.
    static CurrencyData& Instance();
    /// The loaded wallet, or none; never loads.
    static CurrencyData* TryGetInstance();
    /// Raised when a statistics reset has dropped the loaded wallet.
    static Event<>& OnReset();

    CurrencyData(const CurrencyData&) = delete;
    CurrencyData& operator=(const CurrencyData&) = delete;
    ~CurrencyData();

    /// 0 for a type without an entry.
    int Get(CurrencyType type) const;
    int GetTemporary(CurrencyType type) const;
    /// What the money counters show.
    int GetWithoutTemporary(CurrencyType type) const;
    bool Has(CurrencyType type) const { return _currencyToCount.contains(type); }

    /// Adds an entry only where the type has none (an entry of 0 counts); true, and one save, when added.
    bool TrySetDefaultValue(CurrencyType type, int count);
    void Set(CurrencyType type, int count);
    void Increase(CurrencyType type, int count);
    /// Every pair added, then one save; an empty map still saves once.
    void Increase(const Counts& counts);
    /// No lower bound.
    void Decrease(CurrencyType type, int count);
    /// Reports the income with the `Default` balance from before the change, then adds it.
    void IncreaseSoftCurrency(int count, std::string_view place);
    void DecreaseSoftCurrency(int count, std::string_view place);
    void Remove(CurrencyType type);
    void RemoveAll();

    void IncreaseTemporary(CurrencyType type, int count, bool invokeEvent);
    void DecreaseTemporary(CurrencyType type, int count, bool invokeEvent);
    /// Every pair added, then `OnTemporaryIncrease` once, also for an empty map.
    void AddTemporaryCurrency(const Counts& counts);
    /// Moves the temporary counts into the wallet: one save, no temporary event.
    void SaveTemporaryCurrency();
    void ResetTemporaryCurrency();
    void ResetTemporaryCurrency(CurrencyType type);

    /// A text report of both maps, for the debug log.
    std::string Log() const;

    Event<>& OnUpdate() { return _onUpdate; }
    Event<>& OnTemporaryIncrease() { return _onTemporaryIncrease; }

private:
    CurrencyData();
    static void OnStatisticsReset();
    void Save();

    Counts _currencyToCount;
    Counts _temporaryCurrencyToCount;
    Event<> _onUpdate;
    Event<> _onTemporaryIncrease;
    Subscription _statisticsReset;
};

}  // namespace CurrencySystem
