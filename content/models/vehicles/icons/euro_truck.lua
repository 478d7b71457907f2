-- The picture of the euro truck on the interface, wheels and all.
return require("vehicle_icons").model("euro_truck", "truck_wheel", "euroTruck")
