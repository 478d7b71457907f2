/*
 * Works out what an opening of the machine costs, whether it may be offered, and which rewards and
 * claim buttons it has. Nearly everything hangs on the saved count of openings: it picks an entry
 * from the opening lists first and from the repeating lists afterwards, and it also seeds the
 * random draw. The methods here only read that count, so asking again before it moves gives the
 * same rewards, as long as the tuning and the items' availability stay the same. The two
 * deserializing methods replace parts of the tuning from remote text, which shifts these answers
 * at once.
 */
#include "economy/capsules/gachapon_controller.h"

#include <algorithm>

#include "economy/capsules/loot_box_data.h"
#include "economy/capsules/loot_box_item.h"
#include "economy/capsules/loot_box_item_storage.h"
#include "economy/remote_text.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/game_settings.h"
#include "levels/world/collectable_controller.h"

namespace GachaSystem {

using LootBoxSystem::LootBoxItemTier;

GachaOpenType PlayedOpenType(GachaOpenType type) {
    switch (type) {
        case GachaOpenType::AllOpen:
        case GachaOpenType::AllClose:
        case GachaOpenType::OpenAfterBuy:
        case GachaOpenType::OpenAfterBuyWithShow: return type;
        default: return GachaOpenType::Default;
    }
}

namespace {

/// The remote records, as they are written: item ids for templates, enumerations by value.
struct RemotePreset {
    static void Describe(Fields<RemotePreset>& fields) { fields.Optional("lootItems", &RemotePreset::lootItems); }
    std::vector<int32_t> lootItems;
};

struct RemoteRewardInfo {
    static void Describe(Fields<RemoteRewardInfo>& fields) {
        fields.Optional("tier", &RemoteRewardInfo::tier);
        fields.Optional("lootItems", &RemoteRewardInfo::lootItems);
        fields.Optional("defaultReward", &RemoteRewardInfo::defaultReward);
    }
    LootBoxItemTier tier = LootBoxItemTier::None;
    std::vector<int32_t> lootItems;
    int32_t defaultReward = 0;
};

struct RemoteRewards {
    static void Describe(Fields<RemoteRewards>& fields) {
        fields.Optional("seed", &RemoteRewards::seed);
        fields.Optional("presetItems", &RemoteRewards::presetItems);
        fields.Optional("cycle", &RemoteRewards::cycle);
        fields.Optional("rewardInfos", &RemoteRewards::rewardInfos);
    }
    int32_t seed = 0;
    std::vector<RemotePreset> presetItems;
    std::vector<GachaponController::CycleRewardInfo> cycle;
    std::vector<RemoteRewardInfo> rewardInfos;
};

struct RemoteVariant {
    static void Describe(Fields<RemoteVariant>& fields) {
        fields.Optional("openType", &RemoteVariant::openType);
        fields.Optional("startCapsulesCostValues", &RemoteVariant::startCapsulesCostValues);
        fields.Optional("cycleCapsulesCostValues", &RemoteVariant::cycleCapsulesCostValues);
        fields.Optional("useFakeRandom", &RemoteVariant::useFakeRandom);
    }
    /// Read as a number, so that a value outside the members still reads (and then plays as `Default`).
    int32_t openType = 0;
    std::vector<GachaponController::CapsulesCostValue> startCapsulesCostValues;
    std::vector<GachaponController::CapsulesCostValue> cycleCapsulesCostValues;
    bool useFakeRandom = false;
};

// Gives a record only when the text both parses and reads, so callers can return before touching
// their current values. Each record starts from its member defaults and its keys are optional: a
// text without `useFakeRandom` therefore yields false, not the value in use before.
template <class Record>
std::optional<Record> ReadRemote(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    Record record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine)) return std::nullopt;
    return record;
}

// Keeps one entry per id in the same order, so a slot's position in the result is its position in
// the remote text.
std::vector<Ref<Template>> Templates(const std::vector<int32_t>& ids) {
    std::vector<Ref<Template>> templates;
    templates.reserve(ids.size());
    for (int32_t id : ids) templates.emplace_back(Core::Storage::LootBoxItemStorage::Instance().GetTemplate(id));
    return templates;
}

// A template that carries no loot item counts as unavailable, the same as one whose item refuses.
bool IsAvailable(const Template* item) {
    const LootBoxSystem::BaseLootBoxItem* loot = LootBoxSystem::LootItemOf(item);
    return loot && loot->CheckAvailable();
}

}  // namespace

void GachaponController::CapsulesCostValue::Describe(Fields<CapsulesCostValue>& fields) {
    fields.Optional("firstCapsule", &CapsulesCostValue::firstCapsule);
    fields.Optional("secondCapsule", &CapsulesCostValue::secondCapsule);
    fields.Optional("thirdCapsule", &CapsulesCostValue::thirdCapsule);
}

void GachaponController::PresetRewardInfo::Describe(Fields<PresetRewardInfo>& fields) {
    fields.Optional("rewardItems", &PresetRewardInfo::rewardItems);
}

void GachaponController::CycleRewardInfo::Describe(Fields<CycleRewardInfo>& fields) {
    fields.Optional("tiers", &CycleRewardInfo::tiers);
}

void GachaponController::CachaponRewardInfo::Describe(Fields<CachaponRewardInfo>& fields) {
    fields.Optional("tier", &CachaponRewardInfo::tier);
    fields.Optional("tierItems", &CachaponRewardInfo::tierItems);
    fields.Optional("defaultReward", &CachaponRewardInfo::defaultReward);
}

void GachaponController::VisualTierInfo::Describe(Fields<VisualTierInfo>& fields) {
    fields.Optional("tier", &VisualTierInfo::tier);
    fields.Optional("tierName", &VisualTierInfo::tierName);
    fields.Optional("mainColor", &VisualTierInfo::mainColor);
    fields.Optional("glowColor", &VisualTierInfo::glowColor);
    fields.Optional("fxTemplate", &VisualTierInfo::fxTemplate);
}

void GachaponController::ItemPanelInfos::Describe(Fields<ItemPanelInfos>& fields) {
    fields.Optional("type", &ItemPanelInfos::type);
    fields.Optional("panelTemplate", &ItemPanelInfos::panelTemplate);
}

void GachaponController::CurrencyItemInfo::Describe(Fields<CurrencyItemInfo>& fields) {
    fields.Optional("type", &CurrencyItemInfo::type);
    fields.Optional("name", &CurrencyItemInfo::name);
}

void GachaponController::DashboardItemInfo::Describe(Fields<DashboardItemInfo>& fields) {
    fields.Optional("category", &DashboardItemInfo::category);
    fields.Optional("name", &DashboardItemInfo::name);
}

void GachaponController::GachaItemInfoData::Describe(Fields<GachaItemInfoData>& fields) {
    fields.Optional("panelInfos", &GachaItemInfoData::panelInfos);
    fields.Optional("currencyItemInfos", &GachaItemInfoData::currencyItemInfos);
    fields.Optional("dashboardItemInfos", &GachaItemInfoData::dashboardItemInfos);
}

// The first entry of the category wins and later duplicates are never reached. The pointer leads
// into the vector, so it must not be kept across a change of the list. The panel and currency
// lookups below follow the same rules.
const GachaponController::DashboardItemInfo* GachaponController::GachaItemInfoData::DashboardInfo(
    DashboardDecorSystem::DashboardDecorCategory category) const {
    for (const DashboardItemInfo& info : dashboardItemInfos) {
        if (info.category == category) return &info;
    }
    return nullptr;
}

const GachaponController::ItemPanelInfos* GachaponController::GachaItemInfoData::PanelInfo(
    LootBoxSystem::LootBoxItemType type) const {
    for (const ItemPanelInfos& info : panelInfos) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

const GachaponController::CurrencyItemInfo* GachaponController::GachaItemInfoData::CurrencyInfo(
    CurrencySystem::CurrencyType type) const {
    for (const CurrencyItemInfo& info : currencyItemInfos) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

void GachaponController::Describe(Fields<GachaponController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("openType", &GachaponController::openType);
    fields.Optional("startCapsulesCostValues", &GachaponController::startCapsulesCostValues);
    fields.Optional("cycleCapsulesCostValues", &GachaponController::cycleCapsulesCostValues);
    fields.Optional("useFakeRandom", &GachaponController::useFakeRandom);
    fields.Optional("randomSeed", &GachaponController::randomSeed);
    fields.Optional("presetRewardInfos", &GachaponController::presetRewardInfos);
    fields.Optional("cycleRewardInfos", &GachaponController::cycleRewardInfos);
    fields.Optional("gachaponRewardInfos", &GachaponController::gachaponRewardInfos);
    fields.Optional("visualInfos", &GachaponController::visualInfos);
    fields.Optional("gachaItemInfoData", &GachaponController::gachaItemInfoData);
}

// The number of openings already made doubles as the 0-based index of the next one: at 0 the first
// preset applies.
int GachaponController::OpenCount() {
    return LootBoxSystem::LootBoxData::Instance().GetOpenLootBoxCount(LootBoxSystem::LootBoxType::Gachapon);
}

int GachaponController::GetOpenCost() const {
    // A remote range may be negative; an opening never pays the player.
    return std::max(0, Core::GameSettings::Instance().CurrentGachaponData().OpenCost(OpenCount()));
}

bool GachaponController::EnoughCoinsToOpen() const {
    // A balance equal to the cost is enough, so a free opening passes with no gears at all.
    return CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Gears) >= GetOpenCost();
}

// `atStart` tells which of the two moments is asking, and only the one chosen in the settings gets
// through. A paid opening then needs nothing but the gears. A free one also needs a level meant
// for it that differs from the last recorded gacha level: at cost 0 on level index 7 with 7
// recorded, the answer is false.
bool GachaponController::CanShow(bool atStart) const {
    if (Core::GameSettings::Instance().CurrentGachaponData().showOnLevelStart != atStart) return false;
    if (!EnoughCoinsToOpen()) return false;
    if (GetOpenCost() > 0) return true;
    Statistics& statistics = Statistics::Instance();
    return Core::CollectableController::Instance().IsCurrentLevelForGacha() &&
           statistics.LevelIndex().Get() != statistics.LastGachaLevelIndex().Get();
}

// Null when the tier is not configured. The pointer leads into `gachaponRewardInfos`, which
// Deserialize clears, so use it at once and do not store it.
const GachaponController::CachaponRewardInfo* GachaponController::RewardInfo(LootBoxItemTier tier) const {
    for (const CachaponRewardInfo& info : gachaponRewardInfos) {
        if (info.tier == tier) return &info;
    }
    return nullptr;
}

Template* GachaponController::DefaultReward(LootBoxItemTier tier) const {
    const CachaponRewardInfo* info = RewardInfo(tier);
    return info ? info->defaultReward.Get() : nullptr;
}

// Presets serve the first openings, one each, and the cycle repeats after them. With 3 presets and
// 4 cycle entries, a count of 2 takes the last preset, 5 takes cycle entry (5 - 3) % 4 = 2, and 9
// takes entry 2 again. The result can be shorter than the capsule row and can hold empty slots;
// GetFilledItems deals with both.
std::vector<Ref<Template>> GachaponController::GetItems() const {
    const int n = OpenCount();
    if (static_cast<size_t>(n) < presetRewardInfos.size()) {
        // A copy, so that the substitutions below do not write into the tuning.
        std::vector<Ref<Template>> items = presetRewardInfos[static_cast<size_t>(n)].rewardItems;
        for (Ref<Template>& slot : items) {
            // An empty slot has no tier to look up, so it falls back to common money.
            if (!slot) {
                slot = DefaultReward(LootBoxItemTier::MoneyCommon);
                continue;
            }
            if (IsAvailable(slot.Get())) continue;
            // An unavailable item, for instance an owned decoration, gives way to the default of
            // the tier that lists it. One that no tier lists stays in its slot.
            if (const std::optional<LootBoxItemTier> tier = TryGetLootBoxItemTier(slot.Get())) {
                slot = DefaultReward(*tier);
            }
        }
        return items;
    }
    std::vector<Ref<Template>> items;
    if (cycleRewardInfos.empty()) return items;
    const int64_t pastPresets = int64_t{n} - static_cast<int64_t>(presetRewardInfos.size());
    const auto entry = static_cast<size_t>(pastPresets % static_cast<int64_t>(cycleRewardInfos.size()));
    // The items drawn so far are passed along, so a later slot of the same tier does not draw the
    // same entry again.
    for (LootBoxItemTier tier : cycleRewardInfos[entry].tiers) items.emplace_back(GetRandomItem(tier, items));
    return items;
}

// Gives exactly `count` rewards or nothing. Surplus items are cut off, and missing or empty slots
// take the common money default: two items with a count of 3 get that default in the third slot.
// Without such a default a single gap makes the whole result empty, so a caller never meets a null
// reward.
std::optional<std::vector<Ref<Template>>> GachaponController::GetFilledItems(size_t count) const {
    std::vector<Ref<Template>> items = GetItems();
    items.resize(count);
    for (Ref<Template>& slot : items) {
        if (!slot) slot = DefaultReward(LootBoxItemTier::MoneyCommon);
        if (!slot) return std::nullopt;
    }
    return items;
}

// Draws evenly among the tier's available entries, minus those to leave out. A template listed
// twice in the tier has two entries and so twice the chance. An unknown tier gives null, which
// leaves an empty slot in GetItems.
Template* GachaponController::GetRandomItem(LootBoxItemTier tier, const std::vector<Ref<Template>>& leaveOut) const {
    const CachaponRewardInfo* info = RewardInfo(tier);
    if (!info) return nullptr;
    std::vector<Template*> candidates;
    for (const Ref<Template>& item : info->tierItems) {
        if (item && IsAvailable(item.Get())) candidates.push_back(item.Get());
    }
    // Each left-out item removes one matching entry. Items from other tiers, and empty slots,
    // match nothing and are skipped.
    for (const Ref<Template>& left : leaveOut) {
        const auto found = std::find(candidates.begin(), candidates.end(), left.Get());
        if (found != candidates.end()) candidates.erase(found);
    }
    // The default is given without a check against `leaveOut`, so one opening may hold it more
    // than once.
    if (candidates.empty()) return info->defaultReward.Get();
    Random& random = World::Current().GetRandom();
    // The generator is the world's shared one. Its state is put back after the draw, otherwise
    // reseeding here would make every other user of it continue from this seed. With a seed of 100
    // and 5 openings made, all slots of the opening draw from seed 105 and differ only through
    // their candidates.
    const Random::State kept = random.GetState();
    // In 64 bits, so that a seed near the limit does not wrap into another opening's draw.
    random.Seed(static_cast<uint64_t>(int64_t{randomSeed} + OpenCount()));
    // The size itself is passed as the upper bound, so the index below relies on Range leaving
    // that end out.
    const int picked = random.Range(0, static_cast<int>(candidates.size()));
    random.SetState(kept);
    return candidates[static_cast<size_t>(picked)];
}

// Compares template identity, and the first tier that lists the item wins. Default rewards are not
// searched, so a template that is only a default has no tier here.
std::optional<LootBoxItemTier> GachaponController::TryGetLootBoxItemTier(const Template* item) const {
    if (!item) return std::nullopt;
    for (const CachaponRewardInfo& info : gachaponRewardInfos) {
        for (const Ref<Template>& listed : info.tierItems) {
            if (listed.Get() == item) return info.tier;
        }
    }
    return std::nullopt;
}

const GachaponController::VisualTierInfo* GachaponController::GetCurrentVisualTierInfo(LootBoxItemTier tier) const {
    for (const VisualTierInfo& info : visualInfos) {
        if (info.tier == tier) return &info;
    }
    return nullptr;
}

// Gives three values in capsule order, whatever is configured. The start list is used up first;
// after it the remainder of the whole count picks from the cycle, without subtracting the start
// entries. With 2 start entries and 3 cycle entries, a count of 4 takes cycle entry 4 % 3 = 1.
std::vector<GachaCapsuleButtonType> GachaponController::GetCurrentCostValues() const {
    const auto n = static_cast<size_t>(OpenCount());
    const CapsulesCostValue* entry = nullptr;
    if (n < startCapsulesCostValues.size()) {
        entry = &startCapsulesCostValues[n];
    } else if (!cycleCapsulesCostValues.empty()) {
        entry = &cycleCapsulesCostValues[n % cycleCapsulesCostValues.size()];
    }
    if (!entry) return {GachaCapsuleButtonType::None, GachaCapsuleButtonType::None, GachaCapsuleButtonType::None};
    return {entry->firstCapsule, entry->secondCapsule, entry->thirdCapsule};
}

// An unreadable text returns before the first assignment, so the current tuning stays whole. The
// names, colours and panels of the rewards are not part of the remote record and are kept in
// either case.
void GachaponController::Deserialize(std::string_view json) {
    const std::optional<RemoteRewards> record = ReadRemote<RemoteRewards>(json);
    if (!record) return;
    randomSeed = record->seed;
    // Presets are replaced even by an empty list; the cycle then starts with the very first
    // opening.
    presetRewardInfos.clear();
    for (const RemotePreset& preset : record->presetItems) presetRewardInfos.push_back({Templates(preset.lootItems)});
    // A remote text that leaves the cycle out would leave nothing to draw from once the presets are used up.
    if (!record->cycle.empty()) cycleRewardInfos = record->cycle;
    // Tiers are replaced as a whole, not merged: one that the text does not name is gone, and its
    // draws and defaults give null.
    gachaponRewardInfos.clear();
    for (const RemoteRewardInfo& info : record->rewardInfos) {
        gachaponRewardInfos.push_back(
            {info.tier, Templates(info.lootItems),
             Ref<Template>(Core::Storage::LootBoxItemStorage::Instance().GetTemplate(info.defaultReward))});
    }
}

void GachaponController::GachaVariantDeserialize(std::string_view json) {
    const std::optional<RemoteVariant> record = ReadRemote<RemoteVariant>(json);
    if (!record) return;
    // The number is stored as it came, unchecked. PlayedOpenType has to be applied before acting
    // on it, which turns a value such as 9 into Default.
    openType = static_cast<GachaOpenType>(record->openType);
    // An empty start list is accepted and sends the first opening straight to the cycle, while an
    // empty cycle keeps the one already in use.
    startCapsulesCostValues = record->startCapsulesCostValues;
    if (!record->cycleCapsulesCostValues.empty()) cycleCapsulesCostValues = record->cycleCapsulesCostValues;
    useFakeRandom = record->useFakeRandom;
}

}  // namespace GachaSystem
