-- The picture of the euro truck in its "euroTruckBlueFlame" skin, wheels and all.
return require("vehicle_icons").model("euro_truck", "truck_wheel", "euroTruck",
  nil, require("skin_looks").euroTruckBlueFlame)
