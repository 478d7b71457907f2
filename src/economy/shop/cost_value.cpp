/*
 * Reads and writes the small JSON records behind each kind of price. Each price class has a
 * private record type that holds just the members its text may change, so the asset's id stays out
 * of reach. ReadOwn fills such a record and the class copies it over; WriteOwn goes the opposite
 * way with the same field names, so written text can be read back.
 */
#include "economy/shop/cost_value.h"

#include "economy/remote_text.h"
#include "engine/content/fields.h"
#include "engine/storage/json.h"

namespace ShopSystem {
namespace {

/// A fresh record read from the text, so that what the text leaves out is zero; none when it gives no record.
template <class Record>
std::optional<Record> ReadOwn(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    Record record;
    // The parse result is tested first because the next operand dereferences it. Returning none
    // rather than a half-filled record keeps the price's old fields when reading fails.
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine)) return std::nullopt;
    return record;
}

template <class Record>
std::string WriteOwn(const Record& record) {
    return Json::Write(WriteRecord(record, DataForm::Engine));
}

struct CurrencyRecord {
    static void Describe(Fields<CurrencyRecord>& fields) {
        fields.Optional("currencyType", &CurrencyRecord::currencyType);
        fields.Optional("currencyValue", &CurrencyRecord::currencyValue);
    }
    // Text without currencyType gives None here, not the asset's own Default: {"currencyValue":
    // 300} alone sets the amount to 300 and the currency to None.
    CurrencySystem::CurrencyType currencyType = CurrencySystem::CurrencyType::None;
    int currencyValue = 0;
};

struct RewardRecord {
    static void Describe(Fields<RewardRecord>& fields) { fields.Optional("rewardID", &RewardRecord::rewardID); }
    std::string rewardID;
};

struct LevelRecord {
    static void Describe(Fields<LevelRecord>& fields) {
        fields.Optional("targetLevelIndex", &LevelRecord::targetLevelIndex);
    }
    int targetLevelIndex = 0;
};

}  // namespace

void CostValue::Describe(Fields<CostValue>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("id", &CostValue::id);
}

void CurrencyCostValue::Describe(Fields<CurrencyCostValue>& fields) {
    fields.Inherit<CostValue>();
    fields.Optional("currencyType", &CurrencyCostValue::currencyType);
    fields.Optional("currencyValue", &CurrencyCostValue::currencyValue);
}

void CurrencyCostValue::DeserializeInternal(std::string_view json) {
    if (const auto record = ReadOwn<CurrencyRecord>(json)) {
        currencyType = record->currencyType;
        currencyValue = record->currencyValue;
    }
}

std::string CurrencyCostValue::SerializeInternal() const {
    // Filled by position, so the values must follow the order in which the record declares its
    // members.
    return WriteOwn(CurrencyRecord{currencyType, currencyValue});
}

void RewardCostValue::Describe(Fields<RewardCostValue>& fields) {
    fields.Inherit<CostValue>();
    fields.Optional("rewardID", &RewardCostValue::rewardID);
}

void RewardCostValue::DeserializeInternal(std::string_view json) {
    if (const auto record = ReadOwn<RewardRecord>(json)) rewardID = record->rewardID;
}

std::string RewardCostValue::SerializeInternal() const {
    return WriteOwn(RewardRecord{rewardID});
}

void LevelCompletedCostValue::Describe(Fields<LevelCompletedCostValue>& fields) {
    fields.Inherit<CostValue>();
    fields.Optional("targetLevelIndex", &LevelCompletedCostValue::targetLevelIndex);
}

void LevelCompletedCostValue::DeserializeInternal(std::string_view json) {
    // {"targetLevelIndex": 4} moves the target to 4, while {} is still a record and moves it to 0.
    if (const auto record = ReadOwn<LevelRecord>(json)) targetLevelIndex = record->targetLevelIndex;
}

std::string LevelCompletedCostValue::SerializeInternal() const {
    return WriteOwn(LevelRecord{targetLevelIndex});
}

}  // namespace ShopSystem
