-- The player's vehicles side by side, each on its wheels with its moving parts in place (the cranes as their
-- interface pictures, which hold every part): a contact sheet for
-- `preview scenes/fleet_preview`, seen from the preview camera's side (it looks along yaw 120).
local dims = require "vehicle_dimensions"

local function renderer(model) return { MeshRenderer { model = "models/vehicles/" .. model } } end

local function wheels(list, model, steer)
  local children = {}
  for _, wheel in ipairs(list) do
    children[#children + 1] = object {
      name = wheel.name, position = wheel.position, rotation = { 0, wheel.steers and steer or 0, 0 },
      scale = { wheel.mirrored and -1 or 1, 1, 1 }, components = renderer(model),
    }
  end
  return children
end

local function add(children, extra)
  for _, child in ipairs(extra) do children[#children + 1] = child end
  return children
end

-- Rows run along -z, which the preview camera sees running to the right; later rows stand nearer the camera, along
-- -x. Along the world's axes, the rows fill the box that the camera frames.
local function spot(across, row) return { -row, 0, -across } end

-- Each vehicle turns a little towards the camera, to show its front as well as its side.
local function vehicle(name, model, at, yaw, children)
  yaw = yaw - 18
  return object { name = name, position = at, rotation = { 0, yaw, 0 }, components = renderer(model),
                  children = children }
end

local trailerAt = {
  dims.euroTruck.fifthWheel[1] - dims.semiTrailer.kingPin[1], 0,
  dims.euroTruck.fifthWheel[3] - dims.semiTrailer.kingPin[3],
}
local tipper = dims.dumpTruck.tipper.hinge

return object {
  name = "FleetPreview",
  children = {
    vehicle("EuroTruck", "euro_truck", spot(-3.5, 0), 0, add(wheels(dims.euroTruck.wheels, "truck_wheel", -10), {
      object {
        name = "SemiTrailer", position = trailerAt, rotation = { 0, 0, 0 }, components = renderer("semi_trailer"),
        children = add(wheels(dims.semiTrailer.wheels, "truck_wheel", 0), {
          object { name = "LandingStand", position = dims.semiTrailer.landingStand.position,
                   components = renderer("semi_trailer_landing_stand") },
        }),
      },
    })),
    vehicle("DumpTruck", "dump_truck", spot(7.5, 0), 0, add(wheels(dims.dumpTruck.wheels, "dump_truck_wheel", 0), {
      object { name = "Tipper", position = tipper, rotation = { -12, 0, 0 }, components = renderer("dump_truck_body") },
    })),
    vehicle("Pickup", "pickup", spot(-5, 7.5), 0, wheels(dims.pickup.wheels, "pickup_wheel", 0)),
    vehicle("PoliceCar", "police_car", spot(0.5, 7.5), 0, add(wheels(dims.policeCar.wheels, "car_wheel", 0), {
      object { name = "RedLamp", position = dims.policeCar.lamps.red.position,
               components = renderer("police_car_lamp_red") },
      object { name = "BlueLamp", position = dims.policeCar.lamps.blue.position,
               components = renderer("police_car_lamp_blue") },
    })),
    vehicle("Car", "car", spot(6, 7.5), 0, wheels(dims.car.wheels, "car_wheel", 8)),
    -- The cranes stand behind, as their pictures show them: the log truck's loader folded over its bed, the truck
    -- crane's boom down on its rest.
    vehicle("LogTruck", "icons/log_truck", spot(-4, -8), 0, {}),
    vehicle("CarCrane", "icons/car_crane", spot(7, -8), 0, {}),
    -- The tow truck behind them, its jaw frame hanging over its bed.
    vehicle("TowTruck", "icons/tow_truck", spot(1.5, -16), 0, {}),
    -- The forklift beside it, its fork down and a pallet of boxes before its tines.
    vehicle("Forklift", "icons/forklift", spot(9, -16), 0, {
      object { name = "Pallet", position = { 0, 0, 1.75 },
               components = { MeshRenderer { model = "models/cargo/pallet_boxes" } } },
    }),
    vehicle("PickupRigidHitch", "icons/pickup_rigid_hitch", spot(-4, -16), 0, {}),
    -- The combine harvester on the other side, its header down.
    vehicle("Crawler", "icons/harvester", spot(-11.5, -17), 0, {}),
    -- The bulldozer at the far end of the back row, its blade towards the camera's side.
    vehicle("Bulldozer", "icons/bulldozer", spot(-7, -16), 0, {}),
  },
}
