-- The jaw crane: a knuckle boom on a turntable with a grapple on a rope, as a truck's loader or on a fixed base.
-- `jawCrane.arm { position = {x, y, z}, yaw = degrees, folded = true }` gives the arm's object (to put on a skin or
-- a base), the `components` to add beside it (the arm, the work mode, the footprint's crane projector and the empty
-- hook's footprint) and the work mode, which a skin lists among its modes.
--
-- The parts lie in models/vehicles/log_truck/, each in its own frame: the first bone rises 3 m along y from the
-- turntable's post, the second reaches 2.6 m along z with a 1 m telescope inside it and a 0.5 m tip, and a 0.45 m
-- end piece hangs from the tip. Below it the hook is two bodies: the anchor, kinematic, which the arm places every
-- frame, and the grapple, which hangs from it on a joint and swings; under the grapple the rope (1 m long at scale 1)
-- and the rotator with its two tines. The whole arm is on "IgnoreProjector", so that the footprint falls past it; the
-- tines' triggers are on "Vehicle", which meets loads.
--
-- A level lays a `cargo.heightSurface` under the hook's travel, 5 m up (the empty grapple then hangs about 3 m above
-- the ground).
-- Metres, degrees, kilograms.
local dims = require("vehicle_dimensions").logTruck
local footprint = require "footprint"

local jawCrane = {}

local parts = "models/vehicles/log_truck/"
local arm = "IgnoreProjector"

local function part(name, model, fields)
  fields = fields or {}
  fields.name = name
  fields.layer = fields.layer or arm
  if model then
    fields.components = fields.components or {}
    table.insert(fields.components, 1, MeshRenderer { model = parts .. model })
  end
  return object(fields)
end

-- One jaw of the grapple, hinged on x at `arm.jawPivot` under the head; `side` -1 mirrors it to the other side.
-- It opens to `arm.jawOpen` degrees and closes a little past its rest; its trigger lies between the tines' tips.
local function tine(side)
  local pivot = dims.arm.jawPivot
  local trigger = BoxCollider { trigger = true, enabled = false, center = { 0, -0.72, -side * 0.17 },
                                size = { 1.0, 0.4, 0.5 } }
  local controller = JawController { jawCollider = trigger,
                                     jawCaptureRange = { min = dims.arm.jawOpen * side, max = 5 * side } }
  local mesh = object { name = "Tines", layer = arm, scale = { 1, 1, side },
                        components = { MeshRenderer { model = parts .. "crane_jaw" } } }
  local sensor = object { name = "Grip", layer = "Vehicle", components = { trigger } }
  return object { name = side > 0 and "JawFront" or "JawBack", layer = arm,
                  position = { pivot[1], pivot[2], pivot[3] * side }, components = { controller },
                  children = { mesh, sensor } }, controller
end

-- `rope` is the rope's scale at work (2 by default). `head`, when given, hangs under the rotator in place of the
-- grapple's two jaws, and the arm comes without a work mode: the caller makes its own from the parts returned after
-- the components (the arm, the footprint's projector and its crane projector).
function jawCrane.arm(fields)
  local anchorBody = Body { kinematic = true, useGravity = false }
  local jawBody = Body { mass = 160, drag = 0.6, angularDrag = 3, centerOfMass = { 0, -2, 0 } }
  local front, frontJaw, back, backJaw
  if not fields.head then
    front, frontJaw = tine(1)
    back, backJaw = tine(-1)
  end
  local rotator = part("JawRotator", "crane_grapple_head", { position = { 0, -0.6, 0 },
                                                             children = fields.head and { fields.head }
                                                                        or { front, back } })
  local rope = part("Rope", "crane_rope", { scale = { 1, 0.6, 1 } })
  local ropeRenderer = rope.components[1]
  local follow = object { name = "CraneFollowPoint", layer = arm }
  local drawn, projector = footprint.projector { name = "Footprint", position = { 0, -0.3, 0 } }
  projector.enabled = false  -- the work mode switches it on
  local anchor = object { name = "HookAnchor", layer = arm, position = { 0, -0.45, 0 }, components = { anchorBody },
                          children = { follow, drawn } }
  local jaw = object {
    name = "Grapple", layer = arm, position = { 0, -0.45, 0 },
    components = {
      jawBody,
      Joint { connectedBody = anchorBody, angularX = { mode = "Limited", min = -30, max = 30 },
              angularZ = { mode = "Limited", min = -30, max = 30 } },
    },
    children = { rope, rotator },
  }
  local endCrane = object { name = "EndCrane", layer = arm, position = { 0, -0.45, 0 } }
  local finish = part("FinishBone", "crane_end_piece", { position = dims.arm.tipPulley,
                                                         children = { endCrane, anchor, jaw } })
  local tip = part("BoomTip", "crane_boom_tip", { position = { 0, 0, 2.6 }, children = { finish } })
  local expander = part("Telescope", "crane_telescope")
  local section = object { name = "TelescopeSection", layer = arm, position = { 0, 0, 1.6 }, children = { expander } }
  -- At rest on the truck the arm faces the bed, the second bone level over it with the grapple hanging above the
  -- bunks; working, the arm solves its own pose.
  local folded = fields.folded ~= false
  local second = part("SecondBone", "crane_boom_outer", { position = { 0, 3, 0 },
                                                          rotation = folded and { -20, 0, 0 } or { 0, 0, 0 },
                                                          children = { section, tip } })
  local first = part("FirstBone", "crane_boom_main", { position = { 0, 1.1, 0 },
                                                       rotation = folded and { 20, 0, 0 } or { 0, 0, 0 },
                                                       children = { second } })
  local root = part("CraneRoot", "crane_turntable", { rotation = folded and { 0, 180, 0 } or { 0, 0, 0 },
                                                       children = { first } })
  local mount = object { name = "JawCrane", layer = arm, position = fields.position,
                         rotation = { 0, fields.yaw or 0, 0 }, children = { root } }

  local ik = IKCraneVehicleController {
    craneRoot = root, firstBone = { bone = first, availableAngle = 95 }, secondBone = { bone = second,
                                                                                         availableAngle = 160 },
    finishBone = finish, endCrane = endCrane, expander = expander.components[1], continuationSecondBone = tip,
    craneFollowPoint = follow, jaw = jawBody, jawFollowPoint = anchorBody, jawRotator = rotator,
    jointHandler = ropeRenderer, jawOffset = 0.15, changeHeightSpeed = 4, jawLenght = fields.rope or 2,
    jawLenghtWithCargo = 1.2,
  }
  local crane = footprint.crane(projector)
  if fields.head then return mount, { ik, crane }, ik, drawn, crane end
  local hookFootprint = footprint.info("hook")
  local mode = CraneVehicleController {
    craneProjector = crane, projectorInfo = hookFootprint, craneRange = { min = fields.minRange or 3.2, max = 9 },
    speed = fields.speed or 4.5, craneController = ik, jawControllers = { frontJaw, backJaw },
    autoRotateRadius = 5, fullAutoRotateRadius = 1.2, takeOnlyCenter = true, autoMovingSpeed = 3.5,
    clampSound = "sounds/machinery/jaw_clamp",
  }
  return mount, { ik, crane, hookFootprint, mode }, mode
end

return jawCrane
