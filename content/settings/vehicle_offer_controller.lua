-- How the unlock screen presents each vehicle: its name (a text key) on a panel of its main colour with a darker lip.
return VehicleOfferController {
  offeredVehicleInfos = {
    { type = "Car", name = "vehicle_car", panelMainColor = "3688EE", panelShadowColor = "1F4FA0" },
    { type = "Pickup", name = "vehicle_pickup", panelMainColor = "FF8A24", panelShadowColor = "B8561A" },
    { type = "PoliceCar", name = "vehicle_police_car", panelMainColor = "5F7FC0", panelShadowColor = "34487A" },
    { type = "DumpTruck", name = "vehicle_dump_truck", panelMainColor = "FFC72E", panelShadowColor = "B8861A" },
    { type = "EuroTruck", name = "vehicle_euro_truck", panelMainColor = "EE3B3B", panelShadowColor = "B82238" },
    { type = "LogTruck", name = "vehicle_log_truck", panelMainColor = "2E9468", panelShadowColor = "1B5E42" },
    { type = "CarCrane", name = "vehicle_car_crane", panelMainColor = "22B8AE", panelShadowColor = "137A74" },
    { type = "TowTruck", name = "vehicle_tow_truck", panelMainColor = "3688EE", panelShadowColor = "1F4FA0" },
    { type = "Forklift", name = "vehicle_forklift", panelMainColor = "56B553", panelShadowColor = "347A32" },
    { type = "PickupRigidHitch", name = "vehicle_pickup_rigid_hitch", panelMainColor = "FFC72E",
      panelShadowColor = "B8861A" },
    { type = "FireTruck", name = "vehicle_fire_truck", panelMainColor = "EE3B3B", panelShadowColor = "A82430" },
    { type = "Crawler", name = "vehicle_harvester", panelMainColor = "56B553", panelShadowColor = "2E7A34" },
    { type = "Bulldozer", name = "vehicle_bulldozer", panelMainColor = "FF8A24", panelShadowColor = "B85A10" },
    { type = "Taxi", name = "vehicle_taxi", panelMainColor = "FFC72E", panelShadowColor = "B8861A" },
    { type = "CityBus", name = "vehicle_city_bus", panelMainColor = "22B8AE", panelShadowColor = "137A74" },
    { type = "CartTrain", name = "vehicle_cart_train", panelMainColor = "EE3B3B", panelShadowColor = "A82430" },
    { type = "SchoolBus", name = "vehicle_school_bus", panelMainColor = "FFC72E", panelShadowColor = "B8861A" },
  },
}
