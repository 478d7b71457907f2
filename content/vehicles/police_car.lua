-- The police car: a quicker car with a light bar whose red and blue lamps flash in turn with the siren, switched by
-- "switch_lights". They come on by themselves the first time its drive dashboard appears.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").policeCar

local car, skin = rig.vehicle {
  name = "PoliceCar", dashboard = "police_car_dashboard",
  type = "PoliceCar", dims = dims, model = "police_car", wheel = "car_wheel",
  tuning = rig.with(rig.car, { power = 22, speed = { forward = 11 } }),
  footprint = { width = 1.88, length = 4.2, z = 0 }, roof = 1.9,
}

local red, redFlash = rig.flasher("police_car_lamp_red", dims.lamps.red.position, 1)
local blue, blueFlash = rig.flasher("police_car_lamp_blue", dims.lamps.blue.position, 2)
local siren = AudioInfoContainer { audioInfo = { clip = "sounds/machinery/police_siren", volume = 0.55 } }
skin.children[#skin.children + 1] = red
skin.children[#skin.children + 1] = blue
skin.components[#skin.components + 1] = siren
skin.components[#skin.components + 1] = PoliceCar {
  vehicleVariant = skin.variant, lights = { redFlash, blueFlash }, sirenContainer = siren,
}
return car
