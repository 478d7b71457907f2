-- The catalogue of everything the player can own and of every price. Item ids are 100 + the vehicle type for a
-- vehicle's own skin; the remote cost record rewrites prices by their ids.
local manager = ShopManager {
  shopItems = {
    "shop/items/car", "shop/items/pickup", "shop/items/police_car", "shop/items/dump_truck", "shop/items/euro_truck",
    "shop/items/log_truck", "shop/items/car_crane",
    "shop/items/tow_truck",
    "shop/items/forklift",
    "shop/items/pickup_rigid_hitch",
    "shop/items/fire_truck",
    "shop/items/harvester",
    "shop/items/bulldozer",
    "shop/items/taxi", "shop/items/city_bus",
    "shop/items/cart_train",
    "shop/items/school_bus",
  },
  costValues = {},
}

-- The cockpit decorations and their prices.
local decorations = require "decor_catalogue"
for _, item in ipairs(decorations.shop_items()) do manager.shopItems[#manager.shopItems + 1] = item end
for _, cost in ipairs(decorations.cost_paths()) do manager.costValues[#manager.costValues + 1] = cost end

-- The vehicle skins on sale and their prices.
local skins = require "skin_catalogue"
for _, item in ipairs(skins.item_paths()) do manager.shopItems[#manager.shopItems + 1] = item end
for _, cost in ipairs(skins.cost_paths()) do manager.costValues[#manager.costValues + 1] = cost end

return manager
