-- The dump truck: the truck tuning on six wheels, with a tipping body that "dumpbody_lift" raises over three seconds
-- to its full angle and lowers again, the pump sounding while it moves.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").dumpTruck

local cabBack, nose = dims.wheelbase / 2 - 0.9, 3.27
local truck, skin = rig.vehicle {
  name = "DumpTruck", dashboard = "dump_truck_dashboard",
  type = "DumpTruck", tuning = rig.truck, dims = dims, model = "dump_truck",
  wheel = "dump_truck_wheel",
  hulls = {
    { center = { 0, 1.5, (cabBack + nose) / 2 }, size = { 2.4, 2.0, nose - cabBack } },
    { center = { 0, 0.85, (cabBack - 3.24) / 2 }, size = { 2.3, 0.7, cabBack + 3.24 } },
  },
  footprint = { width = 2.5, length = 6.5, z = 0 }, roof = 2.6,
}

local hinge = dims.tipper.hinge
local bed = object { name = "Bed", layer = "Vehicle",
                     components = { MeshRenderer { model = "models/vehicles/dump_truck_body" } } }
local tipper = object { name = "Tipper", layer = "Vehicle", position = hinge, children = { bed } }
local lift, tilt = rig.motion("rotation", tipper, { 0, 0, 0 }, { dims.tipper.maxAngle, 0, 0 }, 3)
local pump = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/dump_body_hydraulics", volume = 0.7 } }
skin.children[#skin.children + 1] = tipper
skin.components[#skin.components + 1] = pump
skin.components[#skin.components + 1] = tilt
skin.components[#skin.components + 1] = lift
skin.components[#skin.components + 1] = DumpTruck {
  vehicleVariant = skin.variant, dumpBodyLiftAnimation = lift, soundContainer = pump,
}
return truck
