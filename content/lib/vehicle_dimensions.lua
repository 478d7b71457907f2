-- Where each vehicle's wheels and moving parts sit, shared by its models and by the vehicle rig, so that both use
-- the same numbers. Metres, in the body's space: x right, y up, z forward, the origin on the ground under the middle
-- of the wheelbase. Wheel models are built for the right side (outer face towards +x); a left wheel is the same
-- model with its x scale negated (`mirrored`). The physics works with the track, wheelbase and tyre radius: where a
-- truck shows two rear axles, they stand evenly about the physics rear axle.
local function wheels(track, wheelbase, radius, rearAxles, spacing)
  local list = {}
  local function add(name, x, z, steers)
    list[#list + 1] = { name = name, position = { x, radius, z }, steers = steers, mirrored = x < 0 }
  end
  add("FrontLeft", -track / 2, wheelbase / 2, true)
  add("FrontRight", track / 2, wheelbase / 2, true)
  for i = 1, rearAxles do
    local z = -wheelbase / 2 + ((i - 1) - (rearAxles - 1) / 2) * -(spacing or 0)
    local suffix = rearAxles > 1 and tostring(i) or ""
    add("RearLeft" .. suffix, -track / 2, z, false)
    add("RearRight" .. suffix, track / 2, z, false)
  end
  return list
end

local car = { track = 1.6, wheelbase = 2.6, tyreRadius = 0.35, tyreWidth = 0.32 }
car.wheels = wheels(car.track, car.wheelbase, car.tyreRadius, 1)

local truck = { track = 2.0, wheelbase = 3.8, tyreRadius = 0.5, tyreWidth = 0.5, rearAxleSpacing = 1.24 }

local function with(base, extra)
  local out = {}
  for key, value in pairs(base) do out[key] = value end
  for key, value in pairs(extra) do out[key] = value end
  return out
end

-- The drive dashboard faces +z, towards its own camera at `eye`, which looks along -z; the driver's right is -x.
-- Laid out so that the picture's bottom edge meets y = 0 at z = 0, where the picture is 1.08 m wide. Its moving
-- parts stand at these places: the steering wheel turns about its z axis, the gear lever slides in its gate
-- between `drive` and `reverse`, and the command button is pressed along -z.
local gate = { -0.422, 0.244, 0 }
local dashboard = {
  eye = { 0, 0.92, 2.8 },
  steeringWheel = { 0, 0.284, 0.2 },
  commandButton = { 0.42, 0.208, 0 },
  gearGate = gate,
  gearLever = {
    drive = { gate[1] + 0.03, gate[2] + 0.056, gate[3] + 0.03 },
    reverse = { gate[1] + 0.03, gate[2] - 0.056, gate[3] + 0.03 },
  },
}

return {
  car = car,
  pickup = with(car, { tyreWidth = 0.34, wheels = wheels(car.track, car.wheelbase, car.tyreRadius, 1) }),
  policeCar = with(car, {
    -- The light bar's lamps are models of their own, so that each colour can flash.
    lamps = { red = { position = { -0.39, 1.77, -0.35 } }, blue = { position = { 0.39, 1.77, -0.35 } } },
  }),
  dumpTruck = with(truck, {
    wheels = wheels(truck.track, truck.wheelbase, truck.tyreRadius, 2, truck.rearAxleSpacing),
    -- The tipping body turns about x at its hinge; a negative angle raises its front.
    tipper = { hinge = { 0, 1.17, -3.24 }, maxAngle = -50 },
  }),
  euroTruck = with(truck, {
    wheels = wheels(truck.track, truck.wheelbase, truck.tyreRadius, 2, truck.rearAxleSpacing),
    -- The top of the coupling plate, where the trailer's king pin meets it.
    fifthWheel = { 0, 1.12, -1.85 },
  }),
  semiTrailer = {
    track = truck.track, tyreRadius = truck.tyreRadius, tyreWidth = truck.tyreWidth,
    wheels = (function()
      local list = {}
      for i, z in ipairs({ -1.05, -2.25 }) do
        list[#list + 1] = { name = "Left" .. i, position = { -1.0, 0.5, z }, mirrored = true }
        list[#list + 1] = { name = "Right" .. i, position = { 1.0, 0.5, z } }
      end
      return list
    end)(),
    -- Meets the tractor's fifth wheel: coupled, the two positions coincide.
    kingPin = { 0, 1.12, 2.6 },
    -- The landing stand's model stands here with its feet on the ground; it rises by `travel` once coupled.
    landingStand = { position = { 0, 0, 0.9 }, travel = 0.4 },
  },
  dashboard = dashboard,
}
