-- What each skin costs. A vehicle's own skin is open from the start and has no price; the skins on sale are
-- skin_catalogue's.
local own = {
  "shop/items/car", "shop/items/pickup", "shop/items/police_car", "shop/items/dump_truck", "shop/items/euro_truck",
  "shop/items/log_truck", "shop/items/car_crane", "shop/items/tow_truck", "shop/items/forklift",
  "shop/items/pickup_rigid_hitch", "shop/items/fire_truck", "shop/items/harvester", "shop/items/bulldozer",
  "shop/items/taxi", "shop/items/city_bus", "shop/items/cart_train", "shop/items/school_bus",
}
return VehicleCustomizeController {
  customizeInfos = require("skin_catalogue").customize_infos(own),
}
