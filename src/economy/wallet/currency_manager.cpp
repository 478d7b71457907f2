#include "economy/wallet/currency_manager.h"

#include "economy/remote_text.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"

namespace CurrencySystem {
namespace {

struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        fields.Optional("startCurrencyInfos", &SerializationData::startCurrencyInfos);
    }
    std::vector<CurrencyManager::CurrencyInfo> startCurrencyInfos;
};

}  // namespace

void CurrencyManager::CurrencyInfo::Describe(Fields<CurrencyInfo>& fields) {
    fields.Optional("type", &CurrencyInfo::type);
    fields.Optional("count", &CurrencyInfo::count);
}

void CurrencyManager::Describe(Fields<CurrencyManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("startCurrencyInfos", &CurrencyManager::startCurrencyInfos);
}

void CurrencyManager::ApplyStartCurrency() const {
    CurrencyData& wallet = CurrencyData::Instance();
    for (const CurrencyInfo& info : startCurrencyInfos) wallet.TrySetDefaultValue(info.type, info.count);
}

void CurrencyManager::Deserialize(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    SerializationData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine)) return;
    startCurrencyInfos = std::move(record.startCurrencyInfos);
}

}  // namespace CurrencySystem
