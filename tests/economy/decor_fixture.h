// The decorations' fixture: a shop of decoration items at three kinds of price, a catalogue of a wheel category
// (one at a time), board items and stickers (two each), and a template of each decoration.
#pragma once

#include "cockpit/decor/dashboard_decoration.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decor_manager.h"
#include "economy/economy_fixture.h"
#include "economy/shop/shop_manager.h"
#include "foundation/kit/save_system/custom_prefs.h"

// A base for decoration tests, with short names and helpers for the shared shop, catalogue and
// manager. Derived fixtures that add content call this SetUp first.
class DecorTest : public EconomyTest {
public:
    using Category = DashboardDecorSystem::DashboardDecorCategory;
    using Type = DashboardDecorSystem::DashboardDecorationType;
    using DashboardDecoration = DashboardDecorSystem::DashboardDecoration;

    // The shop items, templates and storage entries are generated from the one Decorations list,
    // joined by id and type name. The catalogue is written out by hand and has to agree with that
    // list.
    void SetUp() override {
        EconomyTest::SetUp();
        std::string items;
        // For 410 and Cacti this writes "shop/decor_410" and "decor/Cacti". The doubled braces are
        // how fmt prints a single one.
        for (const auto& [id, type] : Decorations) {
            const std::string path = fmt::format("shop/decor_{}", id);
            WriteContent(path, fmt::format(R"(return DashboardDecorationShopItem {{ id = {}, decorationType = "{}" }})",
                                           id, type));
            WriteContent(fmt::format("decor/{}", type), fmt::format(R"(return object {{ name = "{0}", components = {{
                                            DashboardDecoration {{ type = "{0}" }} }} }})",
                                                                    type));
            // Leaves a comma after the last path, which the content's table syntax accepts.
            items += fmt::format("\"{}\", ", path);
        }
        // One price of each kind. The catalogue below refers to them by path, so several
        // decorations share the same price record.
        WriteContent("shop/money", R"(return CurrencyCostValue { id = 1, currencyValue = 500 })");
        WriteContent("shop/video", R"(return RewardCostValue { id = 2, rewardID = "ad_rewarded_decor" })");
        WriteContent("shop/level", R"(return LevelCompletedCostValue { id = 3, targetLevelIndex = 5 })");
        WriteContent("settings/shop_manager", fmt::format(R"(return ShopManager {{ shopItems = {{ {} }},
                                     costValues = {{ "shop/money", "shop/video", "shop/level" }} }})",
                                                          items));
        // The wheel gives no maxEquipped and so relies on the default of one. BoardItems offers
        // six decorations for two slots, enough to overfill it, and mixes money with one level
        // price, on Shiba.
        WriteContent("settings/dashboard_decor_collection", R"(return DashboardDecorCollection { categoryInfos = {
            { category = "SteeringWheel", decorations = {
                { type = "SteeringWheelMetal", shopItem = "shop/decor_400", costValue = "shop/money" },
                { type = "SteeringWheelBone", shopItem = "shop/decor_401", costValue = "shop/video" } } },
            { category = "BoardItems", maxEquipped = 2, decorations = {
                { type = "Cacti", shopItem = "shop/decor_410", costValue = "shop/money" },
                { type = "Pig", shopItem = "shop/decor_411", costValue = "shop/money" },
                { type = "Shiba", shopItem = "shop/decor_412", costValue = "shop/level" },
                { type = "Radio", shopItem = "shop/decor_413", costValue = "shop/money" },
                { type = "Watch", shopItem = "shop/decor_414", costValue = "shop/money" },
                { type = "Alarm", shopItem = "shop/decor_415", costValue = "shop/money" } } },
            { category = "Stickers", maxEquipped = 2, decorations = {
                { type = "StickerGear", shopItem = "shop/decor_420", costValue = "shop/money" } } } } })");
        // Built in a second pass with the same type names, so each storage path matches a template
        // written above.
        std::string templates;
        for (const auto& [id, type] : Decorations) {
            templates += fmt::format(R"({{ type = "{0}", reference = {{ path = "decor/{0}" }} }}, )", type);
        }
        WriteContent("settings/dashboard_decoration_storage",
                     fmt::format("return DashboardDecorationStorage {{ templateInfos = {{ {} }} }}", templates));
    }

    // Adding a row creates the shop item, the template and the storage entry, but the decoration
    // has no category until it is also put in the catalogue text.
    static constexpr std::pair<int, const char*> Decorations[] = {{400, "SteeringWheelMetal"},
                                                                  {401, "SteeringWheelBone"},
                                                                  {410, "Cacti"},
                                                                  {411, "Pig"},
                                                                  {412, "Shiba"},
                                                                  {413, "Radio"},
                                                                  {414, "Watch"},
                                                                  {415, "Alarm"},
                                                                  {420, "StickerGear"}};

    // Instance gives a pointer here, unlike the collection's, and it is dereferenced unchecked, so
    // the manager must exist when a test calls this.
    DashboardDecorSystem::DashboardDecorManager& Manager() {
        return *DashboardDecorSystem::DashboardDecorManager::Instance();
    }
    DashboardDecorSystem::DashboardDecorCollection& Collection() {
        return DashboardDecorSystem::DashboardDecorCollection::Instance();
    }
    // Opens the shop item directly as Free, so no price is paid or checked. The id must be one of
    // Decorations, since the lookup result is used without a null test.
    void Own(int id) {
        ShopSystem::ShopManager::Instance().TryGetShopItem(id)->Open(ShopSystem::OpenItemMethodType::Free);
    }
    // The result has an entry for each slot, with None for an empty one: one cactus on the board
    // reads as Cacti, None.
    std::vector<Type> Board() { return Manager().GetEquippedTypesOfCategory(Category::BoardItems); }
    // A null template becomes None instead of being dropped, so the result keeps the length and
    // order of the input and can be compared slot by slot.
    static std::vector<Type> TypesOf(const std::vector<DashboardDecoration*>& templates) {
        std::vector<Type> types;
        for (const DashboardDecoration* decoration : templates)
            types.push_back(decoration ? decoration->Type() : Type::None);
        return types;
    }
    // Returns the stored text itself, without going through the manager, so a test can tell what
    // was really saved. It is empty when there is no record.
    std::string Saved() {
        return Bralkit::SaveSystem::CustomPrefs::GetString(DashboardDecorSystem::DashboardDecorationsData::PrefsKey,
                                                           "");
    }
};
