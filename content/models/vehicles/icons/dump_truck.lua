-- The picture of the dump truck on the interface, wheels and tipping body and all.
local hinge = require("vehicle_dimensions").dumpTruck.tipper.hinge
return require("vehicle_icons").model("dump_truck", "dump_truck_wheel", "dumpTruck",
                                      { { body = "dump_truck_body", position = hinge } })
