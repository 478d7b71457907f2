-- The dashboards as templates: the drive dashboard, a trim's body with the steering wheel, the gear lever and, where
-- the vehicle has one, a command button; the crane dashboard, with a stick and a big action button; the joystick
-- dashboard, with a stick alone. Each is seen by the dashboard's own camera in the dashboard's own light.
-- Everything stands on the layer "VehicleDashboard", which only that camera draws and only that light lights. The
-- camera covers the screen and clears only depth, so that the dash fills the bottom of the picture over the street
-- and whatever stands on it may reach above. Places come from `vehicle_dimensions`, which the models share.
local layout = require("vehicle_dimensions").dashboard
local decor = layout.decorations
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

-- The dashboard's own camera. Half the picture's height at the dash (z = 0) over the eye's distance from it: the
-- picture is 1.08 m wide there, on a 9:16 screen, with its bottom edge at y = 0.
local function dashboard_camera()
  local eye = layout.eye
  local halfHeight = 1.08 * 16 / 9 / 2
  return Camera {
    order = 10, layers = { layer }, clear = "DepthOnly",
    fieldOfView = 2 * math.deg(math.atan(halfHeight / eye[3])),
    lensShift = { 0, (halfHeight - eye[2]) / (2 * halfHeight) },
    nearPlane = 1, farPlane = 8,
    settings = "dashboards/render_settings",
  }
end

-- The template's root: the kind's component with the view that raises everything the camera sees into view as the
-- dashboard shows and sinks it as it hides, the camera, the dash's light and the cockpit of `parts`. The timeline
-- lives on the root, as a part that referred to its own object would make a loop in the data. `dashboard` is a
-- function of the view.
local function dashboard_root(name, camera, parts, dashboard, places)
  local cockpit = at { name = "Cockpit", children = parts }
  local rise = slide(cockpit, { 0, -0.62, 0 }, { 0, 0, 0 }, 0.3, { "EaseOut", "Cubic" })
  local riseTimeline = tweens.timeline { entries = { rise } }
  local view = SingleTweenAnimation { tweenAnimation = riseTimeline }
  return at {
    name = name,
    components = { dashboard(view), view, riseTimeline, rise, DashboardDecorator { decorations = places } },
    children = {
      at { name = "Camera", position = layout.eye, rotation = { 0, 180, 0 }, components = { camera } },
      -- The dash's light, pinned over the dash so that its small shadow map covers just the dash.
      at { name = "Light", position = { 0, 0.32, 0 },
           components = { Light { direction = { 0.35, 0.68, 0.7 }, layers = { layer }, pinned = true } } },
      cockpit,
    },
  }
end

-- The decorations' places that every dashboard has: a cover over the dash's padded top, two spots on its top corners
-- (the left one's own look `ornament`, a renderer, or none), two stickers at `stickers`, and a charm at the top
-- window and at each side window. Adds their roots to `parts` and gives the places.
local function common_places(parts, ornament, stickers)
  local function root(name, position)
    local object = at { name = name, position = position }
    parts[#parts + 1] = object
    return object
  end
  local left = root("BoardItemLeft", decor.boardItems[1])
  if ornament then left.children = { at { name = "Ornament", components = { ornament } } } end
  return {
    { category = "Board", decorationRoot = root("BoardCover", { 0, 0, 0 }) },
    { category = "BoardItems", decorationRoot = left, defaultView = ornament },
    { category = "BoardItems", decorationRoot = root("BoardItemRight", decor.boardItems[2]) },
    { category = "Stickers", decorationRoot = root("StickerLeft", stickers[1]) },
    { category = "Stickers", decorationRoot = root("StickerRight", stickers[2]) },
    { category = "WindowUp", decorationRoot = root("WindowUp", decor.windowUp) },
    { category = "WindowLeft", decorationRoot = root("WindowLeft", decor.windowLeft) },
    { category = "WindowRight", decorationRoot = root("WindowRight", decor.windowRight) },
  }
end

-- How a button's cap moves as it is pressed: a click goes 2.5 cm in and, once in, comes back out; a held button
-- (`hold`) stays in until the finger lifts. Gives the button's handler and the tweens, which stand on the button.
local function press_moves(cap, hold)
  local pressed = { 0, 0, -0.025 }
  if hold then
    local push = slide(cap, { 0, 0, 0 }, pressed, 0.06, { "EaseOut", "Quadratic" })
    local timeline = tweens.timeline { entries = { push } }
    return HoldAnimationHandler { buttonPressAnimation = timeline }, { push, timeline }
  end
  local down = slide(cap, { 0, 0, 0 }, pressed, 0.06, { "EaseOut", "Quadratic" })
  local up = slide(cap, pressed, { 0, 0, 0 }, 0.16, { "EaseOut", "Cubic" })
  return ClickAnimationHandler { downAnimation = down, upAnimation = up }, { down, up }
end

-- { body = the trim's model, gauges = the trim's name in `dash.gauges`, ornament = the model standing on the dash's
--   left corner until a decoration takes its place, or nil,
--   button = { model =, command =, hold = true for a button held down } or nil,
--   buttons = a list of such buttons, each with its `position` on the dash, for a vehicle with several }
function dashboards.drive(fields)
  local camera = dashboard_camera()
  local wheelLook = renderer("steering_wheel")
  local wheelCover = at { name = "WheelCover" }
  local wheel = at { name = "Wheel", components = { wheelLook }, children = { wheelCover } }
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
  local knobCover = at { name = "KnobCover", position = decor.knob }
  local knob = at { name = "Knob", position = minus(lever.drive, gate), components = { renderer("gear_lever") },
                    children = { knobCover } }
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
  local wanted = fields.buttons or {}
  if fields.button then wanted = { fields.button } end
  for i, desc in ipairs(wanted) do
    local cap = at { name = "Cap", components = { renderer(desc.model) } }
    local handler, moves = press_moves(cap, desc.hold)
    local button = BaseDashboardButton { command = desc.command, handlers = { handler } }
    buttons[i] = button
    local components = { renderer("button_bezel"), button, handler,
                         SphereCollider { radius = 0.085, center = { 0, 0, 0.03 } } }
    for _, move in ipairs(moves) do components[#components + 1] = move end
    parts[#parts + 1] = at {
      name = desc.name or "CommandButton", position = desc.position or layout.commandButton,
      components = components, children = { cap },
    }
  end

  local places = common_places(parts, fields.ornament and renderer(fields.ornament), decor.driveStickers)
  places[#places + 1] = { category = "SteeringWheel", decorationRoot = wheelCover, defaultView = wheelLook }
  places[#places + 1] = { category = "Shifter", decorationRoot = knobCover }
  return dashboard_root(fields.name, camera, parts, function(view)
    return DriveVehicleDashboard {
      driverShifter = shifter, driverSteering = steering, buttons = buttons, gauges = gauges, animation = view,
    }
  end, places)
end

-- A stick of the joystick dashboards at `place`, its `model` with its boot and its lamp: the on-screen joystick that
-- re-centres under the finger drives the 3D stick, which leans up to 45 degrees and springs back in a quarter of a
-- second. The pivot turns the stick's own axes so that it stands out of the dash towards the driver, 35 degrees up,
-- and leans the finger's way.
local function stick(place, model)
  local shaft = at { name = "Shaft", components = { renderer(model) } }
  local pivot = at { name = "Pivot", rotation = { -55, 180, 0 }, components = { renderer("stick_boot") },
                     children = { shaft } }
  local onScreen = DynamicJoystick { radius = 120 }
  local joystick = DashboardJoystick { uiJoystick = onScreen, joystick = shaft, maxAngle = 45, timeToBack = 0.25 }
  local lit = at { name = "Lamp", components = { renderer("stick_lamp") } }
  local locked = at { name = "LampLocked", components = { renderer("stick_lamp_locked") } }
  local lampAt = { 0, 0, 0.012 + 0.023 - place[3] }
  local object = at {
    name = "Joystick", position = place,
    components = { joystick, SphereCollider { radius = 0.15 },
                   AvailabilityLook { item = joystick, availableLook = { lit }, lockedLook = { locked } } },
    children = {
      pivot,
      at { name = "OnScreenJoystick", components = { onScreen } },
      at { name = "Lamps", position = lampAt, children = { lit, locked } },
    },
  }
  return joystick, object
end

-- The crane dashboard: a chunky stick and the big action button, lit green while they answer and dimmed while the
-- crane works. { name, body = the trim's model, ornament = the model on the dash's left corner, or nil }
function dashboards.crane(fields)
  local camera = dashboard_camera()
  local joystick, stickObject = stick(layout.craneStick, "crane_stick")

  local lit = at { name = "Lit", components = { renderer("action_button") } }
  local locked = at { name = "Locked", components = { renderer("action_button_locked") } }
  local cap = at { name = "Cap", children = { lit, locked } }
  local handler, moves = press_moves(cap, false)
  local button = BaseDashboardButton { handlers = { handler } }
  local components = { renderer("button_bezel"), button, handler,
                       SphereCollider { radius = 0.15, center = { 0, 0, 0.04 } },
                       AvailabilityLook { item = button, availableLook = { lit }, lockedLook = { locked } } }
  for _, move in ipairs(moves) do components[#components + 1] = move end
  -- The command button's bezel and press, half as big again.
  local buttonObject = at { name = "ActionButton", position = layout.actionButton, scale = { 1.44, 1.44, 1.44 },
                            components = components, children = { cap } }

  local parts = { at { name = "Body", components = { renderer(fields.body) } }, stickObject, buttonObject }
  local places = common_places(parts, fields.ornament and renderer(fields.ornament), decor.craneStickers)
  return dashboard_root(fields.name, camera, parts, function(view)
    return CraneVehicleDashboard { craneButton = button, craneJoystick = joystick, animation = view }
  end, places)
end

-- The joystick dashboard: a stick alone in the middle of the dash. { name, body = the trim's model }
function dashboards.joystick(fields)
  local camera = dashboard_camera()
  local joystick, stickObject = stick(layout.aimStick, "aim_stick")
  local parts = { at { name = "Body", components = { renderer(fields.body) } }, stickObject }
  local places = common_places(parts, nil, decor.joystickStickers)
  return dashboard_root(fields.name, camera, parts, function(view)
    return JoystickDashboard { joystick = joystick, animation = view }
  end, places)
end

return dashboards
