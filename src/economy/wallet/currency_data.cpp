/*
 * Holds the wallet in state that belongs to the current `World`, so the object can be dropped and
 * rebuilt while its reset event stays. Loading turns saved currency names into enum values and
 * fills the map directly, without saving. Later changes to the saved counts end in `Save`, which
 * stores the record and then notifies. Temporary counts live in a second map that reaches the
 * saved one only through `SaveTemporaryCurrency`.
 */
#include "economy/wallet/currency_data.h"

#include <fmt/core.h>

#include <memory>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/ovra_kit_manager.h"

namespace CurrencySystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

/// The saved form, read entry by entry: a key that names no currency, or a count that is not a whole number, is
/// dropped alone, so that one bad entry does not empty the wallet.
struct SavedWallet {
    static void Describe(Fields<SavedWallet>& fields) {
        fields.Optional("_currencyToCount", &SavedWallet::_currencyToCount);
    }
    // Kept as raw `Value`s so that `Instance` can test each count by itself with `IsInteger`.
    std::map<std::string, Value> _currencyToCount;
};

// The reset event sits beside the wallet, not inside it, so subscribers survive the wallet being
// dropped.
struct WalletState {
    std::unique_ptr<CurrencyData> instance;
    Event<> onReset;
};

WalletState& State() {
    return World::Current().Singleton<WalletState>();
}

const TypeInfo& CurrencyTypeInfo() {
    return TypeOf<CurrencyType>();
}

// A value that has no member name is written as its number, so 9 would become "9".
std::string NameOf(CurrencyType type) {
    const std::string* name = CurrencyTypeInfo().EnumName(static_cast<int64_t>(type));
    return name ? *name : fmt::format("{}", static_cast<int32_t>(type));
}

// A missing entry starts from 0. A count of 2147483000 plus 1000 stops at 2147483647 and does not
// wrap to a negative number.
void Add(CurrencyData::Counts& counts, CurrencyType type, int count) {
    int& entry = counts[type];
    entry = SaturatingAdd(entry, count);
}

// Looks up without inserting: `Has` and `TrySetDefaultValue` give a meaning to the mere presence
// of an entry, so a read must not create one.
int Find(const CurrencyData::Counts& counts, CurrencyType type) {
    const auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

void Report(std::string& text, const CurrencyData::Counts& counts) {
    if (counts.empty()) text += "No data\n";
    for (const auto& [type, count] : counts) text += fmt::format("{}: {}\n", NameOf(type), count);
}

}  // namespace

// The handler is static because it destroys the wallet that subscribed it.
CurrencyData::CurrencyData() {
    _statisticsReset = Statistics::OnReset().Add(&CurrencyData::OnStatisticsReset);
}

CurrencyData::~CurrencyData() {
    _statisticsReset.Cancel();
}

CurrencyData& CurrencyData::Instance() {
    WalletState& state = State();
    if (state.instance) return *state.instance;
    // The constructor is private, which rules out `std::make_unique`.
    state.instance.reset(new CurrencyData());
    const SavedWallet saved = CustomPrefs::GetObject(PrefsKey, SavedWallet{}, CustomPrefs::JsonType::General);
    for (const auto& [name, count] : saved._currencyToCount) {
        const int64_t* type = CurrencyTypeInfo().EnumValue(name);
        // A skipped entry is also lost from the stored record at the next `Save`, which writes
        // only what the map holds.
        if (!type || !count.IsInteger()) continue;
        state.instance->_currencyToCount[static_cast<CurrencyType>(*type)] = SaturateToInt(count.AsInteger());
    }
    return *state.instance;
}

CurrencyData* CurrencyData::TryGetInstance() {
    return State().instance.get();
}

Event<>& CurrencyData::OnReset() {
    return State().onReset;
}

void CurrencyData::OnStatisticsReset() {
    WalletState& state = State();
    if (!state.instance) return;
    // Dropped before the event is raised, so a listener that calls `Instance` gets a newly loaded
    // wallet and not the old one.
    state.instance.reset();
    state.onReset.Raise();
}

int CurrencyData::Get(CurrencyType type) const {
    return Find(_currencyToCount, type);
}

int CurrencyData::GetTemporary(CurrencyType type) const {
    return Find(_temporaryCurrencyToCount, type);
}

int CurrencyData::GetWithoutTemporary(CurrencyType type) const {
    return SaturatingSubtract(Get(type), GetTemporary(type));
}

bool CurrencyData::TrySetDefaultValue(CurrencyType type, int count) {
    if (_currencyToCount.contains(type)) return false;
    _currencyToCount[type] = count;
    Save();
    return true;
}

void CurrencyData::Set(CurrencyType type, int count) {
    _currencyToCount[type] = count;
    Save();
}

void CurrencyData::Increase(CurrencyType type, int count) {
    Add(_currencyToCount, type, count);
    Save();
}

void CurrencyData::Increase(const Counts& counts) {
    for (const auto& [type, count] : counts) Add(_currencyToCount, type, count);
    Save();
}

// A type without an entry gets one here: taking 5 from nothing leaves -5, and `Has` turns true.
void CurrencyData::Decrease(CurrencyType type, int count) {
    int& entry = _currencyToCount[type];
    entry = SaturatingSubtract(entry, count);
    Save();
}

void CurrencyData::IncreaseSoftCurrency(int count, std::string_view place) {
    if (auto* sdk = Managers::OvraKitManager::Instance())
        sdk->TrackSoftIncome(count, Get(CurrencyType::Default), place);
    Increase(CurrencyType::Default, count);
}

void CurrencyData::DecreaseSoftCurrency(int count, std::string_view place) {
    // Tracked first, so a balance of 100 and a cost of 30 report 100 before the wallet drops to
    // 70. Without a kit manager only the report is left out.
    if (auto* sdk = Managers::OvraKitManager::Instance())
        sdk->TrackSoftOutcome(count, Get(CurrencyType::Default), place);
    Decrease(CurrencyType::Default, count);
}

// Not the same as setting 0: with the entry gone, `TrySetDefaultValue` can grant a starting amount
// again.
void CurrencyData::Remove(CurrencyType type) {
    _currencyToCount.erase(type);
    Save();
}

void CurrencyData::RemoveAll() {
    _currencyToCount.clear();
    Save();
}

void CurrencyData::IncreaseTemporary(CurrencyType type, int count, bool invokeEvent) {
    Add(_temporaryCurrencyToCount, type, count);
    if (invokeEvent) _onTemporaryIncrease.Raise();
}

void CurrencyData::DecreaseTemporary(CurrencyType type, int count, bool invokeEvent) {
    int& entry = _temporaryCurrencyToCount[type];
    entry = SaturatingSubtract(entry, count);
    if (invokeEvent) _onTemporaryIncrease.Raise();
}

void CurrencyData::AddTemporaryCurrency(const Counts& counts) {
    for (const auto& [type, count] : counts) Add(_temporaryCurrencyToCount, type, count);
    _onTemporaryIncrease.Raise();
}

void CurrencyData::SaveTemporaryCurrency() {
    // The temporary map is emptied before `Increase` raises `OnUpdate`. With 100 saved and 20
    // temporary, listeners then read 120 from `GetWithoutTemporary`; clearing afterwards would
    // show them 100.
    const Counts moved = std::exchange(_temporaryCurrencyToCount, {});
    Increase(moved);
}

// Raises no event, so whatever displays these counts has to be refreshed by other means.
void CurrencyData::ResetTemporaryCurrency() {
    _temporaryCurrencyToCount.clear();
}

void CurrencyData::ResetTemporaryCurrency(CurrencyType type) {
    _temporaryCurrencyToCount.erase(type);
}

std::string CurrencyData::Log() const {
    std::string text = "===== CurrencyData =====\nMain:\n";
    Report(text, _currencyToCount);
    text += "Temporary:\n";
    Report(text, _temporaryCurrencyToCount);
    return text;
}

// Stores before it notifies, so listeners run when the record is already up to date. A listener
// that changes a saved count from `OnUpdate` enters this method again.
void CurrencyData::Save() {
    SavedWallet saved;
    for (const auto& [type, count] : _currencyToCount) saved._currencyToCount[NameOf(type)] = Value(int64_t{count});
    CustomPrefs::SetObject(PrefsKey, saved, CustomPrefs::JsonType::General);
    _onUpdate.Raise();
}

}  // namespace CurrencySystem
