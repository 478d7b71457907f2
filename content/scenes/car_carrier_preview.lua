-- The car carrier as it works: the tractor unit and its trailer with the ramps out on the road, a car on the upper
-- deck and another halfway up the ramps, for `preview scenes/car_carrier_preview OUT.png`, seen from the preview
-- camera's side (it looks along yaw 120), or close up from behind with `--own-camera`.
local dims = require "vehicle_dimensions"

local carrier, ramp = dims.carCarrier, dims.carCarrier.ramp

local function renderer(model) return { MeshRenderer { model = "models/vehicles/" .. model } } end

local function wheels(list, model)
  local children = {}
  for _, wheel in ipairs(list) do
    children[#children + 1] = object { name = wheel.name, position = wheel.position,
                                       scale = { wheel.mirrored and -1 or 1, 1, 1 }, components = renderer(model) }
  end
  return children
end

local function add(children, extra)
  for _, child in ipairs(extra) do children[#children + 1] = child end
  return children
end

local function car(at, pitch)
  return object { name = "Car", position = at, rotation = { pitch or 0, 0, 0 }, components = renderer("car"),
                  children = wheels(dims.car.wheels, "car_wheel") }
end

local truckAt = { 0, 0, carrier.kingPin[3] - dims.euroTruck.fifthWheel[3] }
local climb = ramp.length * 0.55
local onRamp = { 0, carrier.deck.top - climb * math.sin(math.rad(ramp.slope)) + 0.05,
                 carrier.deck.back - climb * math.cos(math.rad(ramp.slope)) + 0.6 }

return scene { objects = {
  object { name = "Ground", components = { MeshRenderer { model = Model { shapes = {
    Box { center = { 0, -0.1, 0 }, size = { 60, 0.2, 60 }, color = "C9C2B4" },
  } } } } },
  object {
  name = "CarCarrierPreview", rotation = { 0, 150, 0 },
  children = {
    object { name = "Trailer", components = renderer("car_carrier"),
             children = add(wheels(carrier.wheels, "truck_wheel"), {
      object { name = "Tractor", position = truckAt, components = renderer("euro_truck"),
               children = wheels(dims.euroTruck.wheels, "truck_wheel") },
      object { name = "RampLeft", position = { -ramp.x, carrier.deck.top, carrier.deck.back },
               rotation = { -ramp.slope, 0, 0 }, components = renderer("car_carrier_ramp") },
      object { name = "RampRight", position = { ramp.x, carrier.deck.top, carrier.deck.back },
               rotation = { -ramp.slope, 0, 0 }, components = renderer("car_carrier_ramp") },
      object { name = "UpperTilt", position = { 0, carrier.upper.top, carrier.upper.hinge },
               components = renderer("car_carrier_tilt") },
      car(carrier.slots.upper),
      car(onRamp, -ramp.slope),
    }) },
  },
  },
  object { name = "CloseUp", position = { -15, 9, -8 }, rotation = { 22, 62, 0 },
           components = { Camera { fieldOfView = 45 } } },
} }
