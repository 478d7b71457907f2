-- The vehicle skins on sale: for each, its shop item (id 300 + its number), the vehicle and skin it is, its picture,
-- its name's key and its price, one of `costs` (ids 1100 and on), so that every way of paying is offered. A new skin
-- needs its entry here, its look in skin_looks, the two model files of its look, the one-line files
-- shop/skins/NAME and, for a new price, shop/skin_costs/KEY.
local catalogue = {}

catalogue.costs = {
  money600 = { id = 1101, amount = 600 },
  money900 = { id = 1102, amount = 900 },
  money1500 = { id = 1103, amount = 1500 },
  advert = { id = 1110, advert = "ad_rewarded_vehicle_skin" },
  level2 = { id = 1120, level = 2 },
  level12 = { id = 1121, level = 12 },
}

catalogue.skins = {
  { name = "police_car_future", number = 1, vehicle = "PoliceCar", variant = "PoliceFuture", cost = "money900" },
  { name = "police_car_classic", number = 2, vehicle = "PoliceCar", variant = "PoliceAmericanOld", cost = "advert" },
  { name = "fire_truck_future", number = 3, vehicle = "FireTruck", variant = "FireTruckFuture", cost = "money1500" },
  { name = "fire_truck_heritage", number = 4, vehicle = "FireTruck", variant = "FireTruckOld", cost = "level12" },
  { name = "taxi_future", number = 5, vehicle = "Taxi", variant = "TaxiFuture", cost = "advert" },
  { name = "taxi_classic", number = 6, vehicle = "Taxi", variant = "TaxiLondonOld", cost = "money900" },
  { name = "euro_truck_future", number = 7, vehicle = "EuroTruck", variant = "EuroTruckFuture", cost = "level2" },
  { name = "euro_truck_blue_flame", number = 8, vehicle = "EuroTruck", variant = "EuroTruckBlueRed",
    cost = "money1500" },
  { name = "pickup_future", number = 9, vehicle = "Pickup", variant = "PickupFuture", cost = "money600" },
  { name = "pickup_classic", number = 10, vehicle = "Pickup", variant = "PickupOld", cost = "advert" },
}

--- The price asset of a key.
function catalogue.cost(key)
  local cost = catalogue.costs[key]
  if cost.amount then return CurrencyCostValue { id = cost.id, currencyValue = cost.amount } end
  if cost.advert then return RewardCostValue { id = cost.id, rewardID = cost.advert } end
  return LevelCompletedCostValue { id = cost.id, targetLevelIndex = cost.level }
end

--- The shop item of a skin of the list.
function catalogue.item(name)
  for _, skin in ipairs(catalogue.skins) do
    if skin.name == name then
      return VehicleCustomizeShopItem {
        id = 300 + skin.number, vehicleType = skin.vehicle, vehicleVariantType = skin.variant,
        iconSprite = "models/vehicles/icons/" .. skin.name,
      }
    end
  end
  error("no skin " .. name)
end

function catalogue.item_paths()
  local paths = {}
  for i, skin in ipairs(catalogue.skins) do paths[i] = "shop/skins/" .. skin.name end
  return paths
end

function catalogue.cost_paths()
  local paths = {}
  for key in pairs(catalogue.costs) do paths[#paths + 1] = "shop/skin_costs/" .. key end
  table.sort(paths)
  return paths
end

--- The price table's entries: every vehicle's own skin without a price, then each skin on sale with its price.
function catalogue.customize_infos(ownSkins)
  local infos = {}
  for _, own in ipairs(ownSkins) do infos[#infos + 1] = { shopItem = own } end
  for _, skin in ipairs(catalogue.skins) do
    infos[#infos + 1] = { shopItem = "shop/skins/" .. skin.name, costValue = "shop/skin_costs/" .. skin.cost }
  end
  return infos
end

return catalogue
