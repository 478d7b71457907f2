-- The drive dashboard as a template: a trim's body with the steering wheel, the gear lever and, where the vehicle
-- has one, a command button, seen by the dashboard's own camera in the dashboard's own light. Everything stands on
-- the layer "VehicleDashboard", which only that camera draws and only that light lights. The camera covers the
-- screen and clears only depth, so that the dash fills the bottom of the picture over the street and whatever
-- stands on it may reach above. Places come from `vehicle_dimensions`, which the models share.
local layout = require("vehicle_dimensions").dashboard
local dash = require "dashboard_parts"
local tweens = require "tweens"

local dashboards = {}

local layer = "VehicleDashboard"
local gate, lever = layout.gearGate, layout.gearLever

local function at(object_fields)
  object_fields.layer = layer
  return object(object_fields)
end

local function renderer(model) return MeshRenderer { model = "models/dashboard/" .. model } end

local function minus(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end

-- A part sliding between two local positions: `easing` names the kit's ease, as { method, type }.
local function slide(target, from, to, seconds, easing)
  return VeltweenPosition { target = target, startPosition = from, endPosition = to, duration = seconds,
                            easingMethod = easing[1], easingType = easing[2] }
end

-- { body = the trim's model, gauges = the trim's name in `dash.gauges`,
--   button = { model =, command =, hold = true for a button held down } or nil }
function dashboards.drive(fields)
  -- Half the picture's height at the dash (z = 0) over the eye's distance from it: the picture is 1.08 m wide
  -- there, on a 9:16 screen, with its bottom edge at y = 0.
  local eye = layout.eye
  local halfHeight = 1.08 * 16 / 9 / 2
  local camera = Camera {
    order = 10, layers = { layer }, clear = "DepthOnly",
    fieldOfView = 2 * math.deg(math.atan(halfHeight / eye[3])),
    lensShift = { 0, (halfHeight - eye[2]) / (2 * halfHeight) },
    nearPlane = 1, farPlane = 8,
    settings = "dashboards/render_settings",
  }

  local wheel = at { name = "Wheel", components = { renderer("steering_wheel") } }
  -- The wheel's centre and plane are its own object's: a component that referred to its own object would make a
  -- loop in the data.
  local steering = DashboardSteering {
    steeringDashboardCamera = camera, steeringWheel = wheel,
    steeringColliderRadius = 0.28, timeToBackSteering = 0.35,
  }
  local steeringObject = at {
    name = "Steering", position = layout.steeringWheel,
    components = { steering, SphereCollider { radius = 0.3 } },
    children = { wheel },
  }

  -- The lever's timeline: from drive (its begin state) down the gate to reverse.
  local knob = at { name = "Knob", position = minus(lever.drive, gate), components = { renderer("gear_lever") } }
  local throw = slide(knob, minus(lever.drive, gate), minus(lever.reverse, gate), 0.16, { "EaseOut", "Cubic" })
  local leverTimeline = tweens.timeline { entries = { throw } }
  local shifter = DashboardLever { currentLeverState = "Up", leverAnimation = leverTimeline }
  local gearLever = at {
    name = "GearLever", position = gate,
    components = { shifter, throw, leverTimeline, BoxCollider { size = { 0.2, 0.31, 0.2 }, center = { 0, 0, 0.06 } } },
    children = { knob },
  }

  local parts = {
    at { name = "Body", components = { renderer(fields.body) } },
    steeringObject,
    gearLever,
  }
  -- Each dial's needle, turned by its gauge to what the vehicle does.
  local gauges = {}
  for i, gauge in ipairs(dash.gauges[fields.gauges]) do
    local place = dash.needle_place(gauge)
    local needle = at { name = "Needle", components = { renderer("gauge_needle") } }
    gauges[i] = DashboardGauge { needle = needle, reading = gauge.reading, fullScale = gauge.fullScale }
    parts[#parts + 1] = at {
      name = gauge.reading .. "Gauge", position = place.position, scale = { place.scale, place.scale, place.scale },
      components = { gauges[i] }, children = { needle },
    }
  end
  local buttons = {}
  if fields.button then
    -- A click: the cap goes 2.5 cm in, and once in, comes back out. A held button (`hold = true`) stays in until
    -- the finger lifts.
    local cap = at { name = "Cap", components = { renderer(fields.button.model) } }
    local pressed = { 0, 0, -0.025 }
    local moves, handler
    if fields.button.hold then
      local push = slide(cap, { 0, 0, 0 }, pressed, 0.06, { "EaseOut", "Quadratic" })
      local timeline = tweens.timeline { entries = { push } }
      handler = HoldAnimationHandler { buttonPressAnimation = timeline }
      moves = { push, timeline }
    else
      local down = slide(cap, { 0, 0, 0 }, pressed, 0.06, { "EaseOut", "Quadratic" })
      local up = slide(cap, pressed, { 0, 0, 0 }, 0.16, { "EaseOut", "Cubic" })
      handler = ClickAnimationHandler { downAnimation = down, upAnimation = up }
      moves = { down, up }
    end
    local button = BaseDashboardButton { command = fields.button.command, handlers = { handler } }
    buttons[1] = button
    local components = { renderer("button_bezel"), button, handler,
                         SphereCollider { radius = 0.085, center = { 0, 0, 0.03 } } }
    for _, move in ipairs(moves) do components[#components + 1] = move end
    parts[#parts + 1] = at {
      name = "CommandButton", position = layout.commandButton, components = components, children = { cap },
    }
  end

  -- Everything the camera sees rises into view as the dashboard shows and sinks as it hides.
  -- The timeline lives on the root, as a part that referred to its own object would make a loop in the data.
  local cockpit = at { name = "Cockpit", children = parts }
  local rise = slide(cockpit, { 0, -0.62, 0 }, { 0, 0, 0 }, 0.3, { "EaseOut", "Cubic" })
  local riseTimeline = tweens.timeline { entries = { rise } }
  local view = SingleTweenAnimation { tweenAnimation = riseTimeline }

  return at {
    name = fields.name,
    components = {
      DriveVehicleDashboard {
        driverShifter = shifter, driverSteering = steering, buttons = buttons, gauges = gauges, animation = view,
      },
      view, riseTimeline, rise,
    },
    children = {
      at { name = "Camera", position = eye, rotation = { 0, 180, 0 }, components = { camera } },
      -- The dash's light, pinned over the dash so that its small shadow map covers just the dash.
      at { name = "Light", position = { 0, 0.32, 0 },
           components = { Light { direction = { 0.35, 0.68, 0.7 }, layers = { layer }, pinned = true } } },
      cockpit,
    },
  }
end

return dashboards
