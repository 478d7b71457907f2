// The settings of the capsule machine: what an opening costs in Gears, whether the machine is offered at a level's
// start or end, which reward each capsule of the next opening holds, which claim button each capsule gets, and how a
// reward is presented (tier colours and effect, info panel). Every answer is worked out from one saved number, the open
// count n (`LootBoxData`), and the lists below; two remote records may replace the lists once at boot.
//
// The first openings take their rewards from `presetRewardInfos` (entry n) and their buttons from
// `startCapsulesCostValues` (entry n); later ones from the cycles, the rewards by n past the presets and the buttons
// by n itself. One seed, `randomSeed` + n, serves every pick of an opening, and the world's generator is left as it
// was found. An opening whose reward list cannot be completed from the `MoneyCommon` default offers no machine.
// content/settings/gachapon_controller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/capsules/capsule_types.h"
#include "economy/wallet/currency_type.h"
#include "engine/core/color.h"
#include "foundation/kit/asset_singleton.h"

class Template;

namespace GachaSystem {

class GachaponController final : public AssetSingleton<GachaponController> {
public:
    struct CapsulesCostValue {
        static void Describe(Fields<CapsulesCostValue>& fields);
        GachaCapsuleButtonType firstCapsule = GachaCapsuleButtonType::None;
        GachaCapsuleButtonType secondCapsule = GachaCapsuleButtonType::None;
        GachaCapsuleButtonType thirdCapsule = GachaCapsuleButtonType::None;
    };
    struct PresetRewardInfo {
        static void Describe(Fields<PresetRewardInfo>& fields);
        /// One per capsule; an empty slot takes the `MoneyCommon` default.
        std::vector<Ref<Template>> rewardItems;
    };
    struct CycleRewardInfo {
        static void Describe(Fields<CycleRewardInfo>& fields);
        std::vector<LootBoxSystem::LootBoxItemTier> tiers;
    };
    struct CachaponRewardInfo {
        static void Describe(Fields<CachaponRewardInfo>& fields);
        LootBoxSystem::LootBoxItemTier tier = LootBoxSystem::LootBoxItemTier::None;
        std::vector<Ref<Template>> tierItems;
        Ref<Template> defaultReward;
    };
    struct VisualTierInfo {
        static void Describe(Fields<VisualTierInfo>& fields);
        LootBoxSystem::LootBoxItemTier tier = LootBoxSystem::LootBoxItemTier::None;
        std::string tierName;  // localisation key
        Color mainColor = Colors::White;
        Color glowColor = Colors::White;
        Ref<Template> fxTemplate;
    };
    struct ItemPanelInfos {
        static void Describe(Fields<ItemPanelInfos>& fields);
        LootBoxSystem::LootBoxItemType type = LootBoxSystem::LootBoxItemType::None;
        Ref<Template> panelTemplate;
    };
    struct CurrencyItemInfo {
        static void Describe(Fields<CurrencyItemInfo>& fields);
        CurrencySystem::CurrencyType type = CurrencySystem::CurrencyType::None;
        std::string name;  // localisation key
    };
    struct DashboardItemInfo {
        static void Describe(Fields<DashboardItemInfo>& fields);
        DashboardDecorSystem::DashboardDecorCategory category = DashboardDecorSystem::DashboardDecorCategory::None;
        std::string name;  // localisation key
    };
    struct GachaItemInfoData {
        static void Describe(Fields<GachaItemInfoData>& fields);
        std::vector<ItemPanelInfos> panelInfos;
        std::vector<CurrencyItemInfo> currencyItemInfos;
        std::vector<DashboardItemInfo> dashboardItemInfos;
        const DashboardItemInfo* DashboardInfo(DashboardDecorSystem::DashboardDecorCategory category) const;
        const ItemPanelInfos* PanelInfo(LootBoxSystem::LootBoxItemType type) const;
        const CurrencyItemInfo* CurrencyInfo(CurrencySystem::CurrencyType type) const;
    };

    static void Describe(Fields<GachaponController>& fields);

    /// The Gears price of the next opening; never below 0.
    int GetOpenCost() const;
    bool IsOpenCostZero() const { return GetOpenCost() <= 0; }
    bool EnoughCoinsToOpen() const;
    bool CanShowGachaOnStart() const { return CanShow(true); }
    bool CanShowGachaOnFinish() const { return CanShow(false); }

    /// The rewards of the next opening, one per capsule as the records give them; slots may be empty.
    std::vector<Ref<Template>> GetItems() const;
    /// `GetItems` made `count` long, every empty slot filled with the `MoneyCommon` default; none when a slot stays
    /// empty.
    std::optional<std::vector<Ref<Template>>> GetFilledItems(size_t count) const;
    /// One item of the tier that is not left out, or the tier's default; none without a reward info of the tier.
    Template* GetRandomItem(LootBoxSystem::LootBoxItemTier tier, const std::vector<Ref<Template>>& leaveOut) const;
    std::optional<LootBoxSystem::LootBoxItemTier> TryGetLootBoxItemTier(const Template* item) const;
    const VisualTierInfo* GetCurrentVisualTierInfo(LootBoxSystem::LootBoxItemTier tier) const;
    /// The button types of the next opening's capsules, in capsule order.
    std::vector<GachaCapsuleButtonType> GetCurrentCostValues() const;

    GachaOpenType OpenType() const { return openType; }
    bool UseFakeRandom() const { return useFakeRandom; }
    const GachaItemInfoData& GachaItemInfo() const { return gachaItemInfoData; }

    /// The remote reward record; a blank or unreadable text changes nothing, and an empty cycle keeps the
    /// designer's.
    void Deserialize(std::string_view json);
    /// The remote open-mode record; the same rules.
    void GachaVariantDeserialize(std::string_view json);

    GachaOpenType openType = GachaOpenType::Default;
    std::vector<CapsulesCostValue> startCapsulesCostValues;
    std::vector<CapsulesCostValue> cycleCapsulesCostValues;
    bool useFakeRandom = false;
    int32_t randomSeed = 0;
    std::vector<PresetRewardInfo> presetRewardInfos;
    std::vector<CycleRewardInfo> cycleRewardInfos;
    std::vector<CachaponRewardInfo> gachaponRewardInfos;
    std::vector<VisualTierInfo> visualInfos;
    GachaItemInfoData gachaItemInfoData;

private:
    bool CanShow(bool atStart) const;
    const CachaponRewardInfo* RewardInfo(LootBoxSystem::LootBoxItemTier tier) const;
    Template* DefaultReward(LootBoxSystem::LootBoxItemTier tier) const;
    static int OpenCount();
};

}  // namespace GachaSystem
