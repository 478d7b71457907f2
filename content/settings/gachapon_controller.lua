-- The capsule machine's rules: three capsules an opening, claimed one by one as they are shown. The first opening
-- gives a sure handful; then the cycle mixes money tiers with a Gears capsule, the third capsule asking for a video
-- after the first two have been taken for free. Every fourth cycle entry holds cockpit decorations.
local tierInfo = function(tier, name, main, glow, fx)
  return { tier = tier, tierName = name, mainColor = main, glowColor = glow,
           fxTemplate = "effects/capsule_tier_" .. fx }
end
return GachaponController {
  openType = "OpenAfterBuyWithShow",
  startCapsulesCostValues = {
    { firstCapsule = "Free", secondCapsule = "Free", thirdCapsule = "RewardVideo" },
  },
  cycleCapsulesCostValues = {
    { firstCapsule = "Free", secondCapsule = "RewardAfterFree", thirdCapsule = "RewardVideo" },
    { firstCapsule = "Free", secondCapsule = "Free", thirdCapsule = "RewardVideo" },
  },
  useFakeRandom = true,
  randomSeed = 20,
  presetRewardInfos = {
    { rewardItems = { "loot/money_250", "loot/gears_5", "loot/money_600" } },
  },
  cycleRewardInfos = {
    { tiers = { "MoneyCommon", "MoneyRare", "MoneyEpic" } },
    { tiers = { "MoneyCommon", "Rare", "MoneyRare" } },
    { tiers = { "MoneyRare", "MoneyCommon", "MoneyLegendary" } },
    { tiers = { "MoneyCommon", "Common", "Epic" } },
  },
  gachaponRewardInfos = {
    { tier = "MoneyCommon", tierItems = { "loot/money_100" }, defaultReward = "loot/money_100" },
    { tier = "MoneyRare", tierItems = { "loot/money_250" }, defaultReward = "loot/money_100" },
    { tier = "MoneyEpic", tierItems = { "loot/money_600" }, defaultReward = "loot/money_250" },
    { tier = "MoneyLegendary", tierItems = { "loot/money_1500" }, defaultReward = "loot/money_600" },
    { tier = "Rare", tierItems = { "loot/gears_5", "loot/gears_12" }, defaultReward = "loot/gears_5" },
    -- cockpit decorations; one the player owns already gives money instead
    { tier = "Common", tierItems = { "loot/decor_item_cactus", "loot/decor_sticker_gear", "loot/decor_charm_duck" },
      defaultReward = "loot/money_250" },
    { tier = "Epic", tierItems = { "loot/decor_knob_rose", "loot/decor_wheel_leopard", "loot/decor_item_bobble_dog" },
      defaultReward = "loot/money_600" },
  },
  visualInfos = {
    tierInfo("MoneyCommon", "gacha_tier_common", "3688EE", "A8DDF7", "common"),
    tierInfo("MoneyRare", "gacha_tier_rare", "8D6FD6", "B49BF5", "rare"),
    tierInfo("MoneyEpic", "gacha_tier_epic", "FF8A24", "FFC72E", "epic"),
    tierInfo("MoneyLegendary", "gacha_tier_legendary", "EE3B3B", "FF7FB0", "legendary"),
    tierInfo("Rare", "gacha_tier_rare", "8D6FD6", "FFC72E", "rare"),
    tierInfo("Common", "gacha_tier_common", "3688EE", "A8DDF7", "common"),
    tierInfo("Epic", "gacha_tier_epic", "FF8A24", "FFC72E", "epic"),
  },
  gachaItemInfoData = {
    panelInfos = {
      { type = "Currency", panelTemplate = "capsules/currency_panel" },
      { type = "Dashboard", panelTemplate = "capsules/dashboard_panel" },
    },
    currencyItemInfos = {
      { type = "Default", name = "gacha_currency_money" },
      { type = "Gears", name = "gacha_currency_gears" },
    },
    dashboardItemInfos = {
      { category = "SteeringWheel", name = "gacha_decor_wheel" }, { category = "Shifter", name = "gacha_decor_knob" },
      { category = "Board", name = "gacha_decor_board" }, { category = "BoardItems", name = "gacha_decor_item" },
      { category = "Stickers", name = "gacha_decor_sticker" }, { category = "WindowUp", name = "gacha_decor_charm" },
      { category = "WindowLeft", name = "gacha_decor_charm" }, { category = "WindowRight", name = "gacha_decor_charm" },
    },
  },
}
