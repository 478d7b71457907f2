// The decoration catalogue and the saved decorations: equipping in turn into a full category, trying on, what the
// saved set shows, the remote catalogue, and the faults of a maximum below 1 and of saved nulls.
#include <gmock/gmock.h>

#include "economy/decor_fixture.h"
#include "economy/wallet/currency_data.h"
#include "foundation/kit/save_system/statistics.h"

namespace {

using Bralkit::SaveSystem::CustomPrefs;
using namespace DashboardDecorSystem;
using Category = DashboardDecorCategory;
using Type = DashboardDecorationType;

// Puts decorations on through the manager and compares the slots, the saved JSON and the raised
// events after each call. Equipping does not ask whether a decoration is owned; ownership is
// applied when the equipped set is read for showing. The tests that need a new run call Save
// before Relaunch, because the next run starts from the saved record. The last two tests leave the
// manager aside and work on the catalogue, whose prices also depend on the wallet and the level
// index.
TEST_F(DecorTest, AFullCategoryReplacesInTurnFromACounterThatEachRunStartsAgain) {
    for (Type type : {Type::Cacti, Type::Pig, Type::Shiba})
        ASSERT_TRUE(Manager().EquipDecoration(Category::BoardItems, type));
    // The board holds two: Cacti goes to slot 0, Pig to slot 1, and Shiba, finding it full,
    // replaces slot 0. The counter then points at slot 1, so Radio next replaces Pig.
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Shiba, Type::Pig}));
    Manager().EquipDecoration(Category::BoardItems, Type::Radio);
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Shiba, Type::Radio}));
    // Category and type are saved as their numbers, in slot order: 207 is Shiba in slot 0 and 230
    // is Radio in slot 1.
    EXPECT_EQ(Saved(), R"({"equippedData":[{"category":4,"type":207},{"category":4,"type":230}]})");

    CustomPrefs::Save();
    Relaunch();
    Manager().EquipDecoration(Category::BoardItems, Type::Watch);
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Watch, Type::Radio})) << "the counter is not saved";

    // Unequipping removes the entry instead of leaving a gap, so Radio moves from slot 1 to slot
    // 0. With one entry left the category is no longer full, and Alarm is appended without
    // touching the replacement counter's slot.
    Manager().UnEquipDecoration(Category::BoardItems, Type::Watch);
    Manager().EquipDecoration(Category::BoardItems, Type::Alarm);
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Radio, Type::Alarm})) << "a freed slot takes the next at the end";
    EXPECT_FALSE(Manager().EquipDecoration(Category::Stickers, Type::Cacti)) << "not listed in that category";
}

TEST_F(DecorTest, ASingleCategoryTellsTheReplacedDecorationBeforeSavingAndTheNewOneAfter) {
    std::vector<std::string> heard;
    // Both handlers read the saved text at the moment they are called, so the strings they collect
    // show on which side of the write each event falls.
    Manager().OnEquipSwitched.Add(nullptr, [&](Category, Type type) {
        heard.push_back(fmt::format("switched {} saved {}", static_cast<int>(type), Saved()));
    });
    Manager().OnEquipped.Add(nullptr, [&](Category, Type type) {
        heard.push_back(fmt::format("equipped {} saved {}", static_cast<int>(type), Saved()));
    });
    Manager().EquipDecoration(Category::SteeringWheel, Type::SteeringWheelMetal);
    Manager().EquipDecoration(Category::SteeringWheel, Type::SteeringWheelBone);
    // The first equip replaces nothing and raises just the equipped event. The second tells type 1
    // as switched while the record still holds 1, then type 20 as equipped once the record holds
    // 20.
    EXPECT_THAT(heard, testing::ElementsAre(R"(equipped 1 saved {"equippedData":[{"category":1,"type":1}]})",
                                            R"(switched 1 saved {"equippedData":[{"category":1,"type":1}]})",
                                            R"(equipped 20 saved {"equippedData":[{"category":1,"type":20}]})"));
    EXPECT_EQ(Manager().GetEquippedTypesOfCategory(Category::SteeringWheel),
              std::vector<Type>{Type::SteeringWheelBone});
    // The list is empty here, with no None in it, unlike the unfilled Stickers category further
    // down, which reads as two None.
    EXPECT_EQ(Manager().GetEquippedTypesOfCategory(Category::WindowUp), std::vector<Type>{});
}

TEST_F(DecorTest, TryingOnShowsTheSlotTheNextEquipTakesAndChangesNothing) {
    EXPECT_EQ(TypesOf(Manager().TryOnDecoration(Category::BoardItems, Type::Cacti)[Category::BoardItems]),
              std::vector<Type>{Type::Cacti})
        << "owned or not";
    for (Type type : {Type::Cacti, Type::Pig, Type::Shiba}) Manager().EquipDecoration(Category::BoardItems, type);
    const std::string saved = Saved();
    // The second round proves that trying on leaves the counter alone. After Cacti, Pig and Shiba
    // it points at slot 1, so Radio shows there both times; a moved counter would give Radio, Pig
    // on the second call. Shiba shows although this test opens no shop item.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TypesOf(Manager().TryOnDecoration(Category::BoardItems, Type::Radio)[Category::BoardItems]),
                  (std::vector<Type>{Type::Shiba, Type::Radio}));
    }
    EXPECT_EQ(Saved(), saved);
    Manager().EquipDecoration(Category::BoardItems, Type::Radio);
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Shiba, Type::Radio}));
}

TEST_F(DecorTest, TheSavedSetShowsOnlyWhatIsListedOwnedAndModelled) {
    // The record holds Pig, None, Cacti and CoffeeCup for the board, two entries more than it can
    // show, plus the metal steering wheel.
    CustomPrefs::SetString(DashboardDecorationsData::PrefsKey,
                           R"({"equippedData":[{"category":4,"type":206},{"category":4,"type":0},
                              {"category":4,"type":205},{"category":4,"type":201},{"category":1,"type":1}]})");
    CustomPrefs::Save();
    Relaunch();
    Own(410);
    Own(400);
    Game::Services::DecorationSet shown = Manager().GetEquippedDecorations();
    // The saved None stands before Cacti and yet Cacti shows in slot 0, so None takes no slot
    // either. The None at the end fills the answer up to the maximum of two.
    EXPECT_EQ(TypesOf(shown[Category::BoardItems]), (std::vector<Type>{Type::Cacti, Type::None}))
        << "Pig is not owned, CoffeeCup not listed: both take no slot";
    EXPECT_EQ(TypesOf(shown[Category::SteeringWheel]), std::vector<Type>{Type::SteeringWheelMetal});
    EXPECT_FALSE(Manager().EquipDecoration(Category::SteeringWheel, Type::CoffeeCup));
    EXPECT_TRUE(Manager().EquipDecoration(Category::BoardItems, Type::Radio));
    // Four entries are over the maximum of two, so Radio replaces instead of filling the empty
    // place: it takes the slot where Cacti showed. Pig and CoffeeCup are kept behind the visible
    // slots and are not lost by equipping something else.
    EXPECT_EQ(Board(), (std::vector<Type>{Type::Radio, Type::None, Type::Pig, Type::CoffeeCup}))
        << "hidden entries count towards the maximum";
}

TEST_F(DecorTest, AMaximumBelowOneRefusesEveryEquipAndTryOn) {
    // The empty string leaves the maximum out of the text altogether, which has to act like the
    // written 0.
    for (const char* max : {R"("maxEquipped": 0,)", R"("maxEquipped": -1,)", ""}) {
        Collection().DeserializeData(fmt::format(R"({{"serializableCategoryInfos": [{{"category": 5, {}
            "decorations": [{{"type": 714, "shopItemId": 420, "costValueId": 1}}]}}]}})",
                                                 max));
        // Makes sure the decoration was resolved and listed, so the refusals below come from the
        // maximum and not from an unknown type.
        ASSERT_TRUE(Collection().IsCategoryContainType(Category::Stickers, Type::StickerGear)) << max;
        int raised = 0;
        Manager().OnEquipped.Add(nullptr, [&](Category, Type) { ++raised; });
        EXPECT_FALSE(Manager().EquipDecoration(Category::Stickers, Type::StickerGear)) << max;
        EXPECT_TRUE(Manager().TryOnDecoration(Category::Stickers, Type::StickerGear).empty()) << max;
        EXPECT_EQ(raised, 0);
        // A refused equip writes nothing, not even an empty record.
        EXPECT_FALSE(CustomPrefs::HasKey(DashboardDecorationsData::PrefsKey));
        // The handler refers to this round's counter, which ends with the loop body, so it has to
        // be removed before the next round.
        Manager().OnEquipped.RemoveAll();
    }
}

TEST_F(DecorTest, SavedNullsReadAsAnEmptyRecordAListAndDroppedEntries) {
    const std::pair<const char*, std::vector<Type>> cases[] = {
        {"null", {Type::None, Type::None}},
        {R"({"equippedData":null})", {Type::None, Type::None}},
        {R"({"equippedData":[null,{"category":5,"type":714},null]})", {Type::StickerGear, Type::None}},
    };
    // The first two texts read as nothing equipped. In the third the nulls are dropped before
    // slots are given out, so the sticker from array position 1 lands in slot 0.
    for (const auto& [text, stickers] : cases) {
        CustomPrefs::SetString(DashboardDecorationsData::PrefsKey, text);
        CustomPrefs::Save();
        Relaunch();
        EXPECT_EQ(Manager().GetEquippedTypesOfCategory(Category::Stickers), stickers) << text;
        EXPECT_TRUE(Manager().EquipDecoration(Category::Stickers, Type::StickerGear)) << text;
        // Equipping succeeded without ownership, but the set for showing hides the sticker. With
        // nothing left to show the category is empty instead of holding two None.
        EXPECT_TRUE(Manager().GetEquippedDecorations()[Category::Stickers].empty()) << "not owned";
    }
}

TEST_F(DecorTest, TheRemoteCatalogueResolvesIdsAndLeavesTheDesignersOnBadText) {
    // Blank text, broken JSON and valid JSON without the expected key all leave the three
    // categories in place.
    for (const char* text : {"", "  ", "{broken", R"({"other": 1})"}) Collection().DeserializeData(text);
    EXPECT_EQ(Collection().categoryInfos.size(), 3u);
    const std::string designers = Collection().SerializeData();

    Collection().DeserializeData(R"({"serializableCategoryInfos": [{"category": 4, "maxEquipped": 2, "decorations": [
        {"type": 205, "shopItemId": 411, "costValueId": 1}, {"type": 206, "shopItemId": 999, "costValueId": 1},
        {"type": 207, "shopItemId": 412, "costValueId": 77}]}]})");
    // One of three decorations survives: 206 names the unknown shop item 999 and 207 the unknown
    // price 77, while both ids of 205 resolve.
    EXPECT_EQ(Collection().GetInfosInCategory(Category::BoardItems).size(), 1u) << "unknown ids drop decorations";
    EXPECT_EQ(Collection().GetMaxEquipAmount(Category::BoardItems), 2);
    // Accepted text replaces the whole catalogue and is not merged into it: the steering wheel
    // category is missing from the text, so its maximum reads as 0.
    EXPECT_EQ(Collection().GetMaxEquipAmount(Category::SteeringWheel), 0);

    Collection().DeserializeData(designers);
    EXPECT_EQ(Collection().SerializeData(), designers) << "its own form reads back";
    EXPECT_EQ(Collection().GetCategoriesOfDecoration(Type::Pig), std::vector<Category>{Category::BoardItems});
}

TEST_F(DecorTest, OnlyAffordableUnownedMoneyPricesCountAsPurchasable) {
    // False because the wallet is still empty; the 500 set next is what makes the sticker
    // affordable.
    EXPECT_FALSE(Collection().CanPurchaseAnyDecoration());
    CurrencySystem::CurrencyData::Instance().Set(CurrencySystem::CurrencyType::Default, 500);
    EXPECT_TRUE(Collection().CanPurchaseAnyInCategory(Category::Stickers));
    Own(420);
    EXPECT_FALSE(Collection().CanPurchaseAnyInCategory(Category::Stickers));
    // Once item 400 is owned, what remains in this category is priced by an advert, so no balance
    // makes it count. The whole catalogue still answers true through another category.
    Own(400);
    EXPECT_FALSE(Collection().CanPurchaseAnyInCategory(Category::SteeringWheel)) << "the advert price never counts";
    EXPECT_TRUE(Collection().CanPurchaseAnyDecoration());

    Statistics::Instance().LevelIndex().Set(5);
    // Reaching the level index opens nothing by itself; this call compares the prices with the
    // index and opens the item.
    Collection().CheckLevelCompletedDecoration();
    EXPECT_TRUE(ShopSystem::ShopManager::Instance().TryGetShopItem(412)->IsOpen()) << "its level is reached";
}

}  // namespace
