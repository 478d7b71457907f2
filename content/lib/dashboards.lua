-- The drive dashboard as a template: a trim's body with the steering wheel, the gear lever and, where the vehicle
-- has one, a command button, seen by the dashboard's own camera in the dashboard's own light. Everything stands on
-- the layer "VehicleDashboard", which only that camera draws and only that light lights. The camera covers the
-- screen and clears only depth, so that the dash fills the bottom of the picture over the street and whatever
-- stands on it may reach above. Places come from `vehicle_dimensions`, which the models share.
local layout = require("vehicle_dimensions").dashboard

local dashboards = {}

local layer = "VehicleDashboard"
local gate, lever = layout.gearGate, layout.gearLever

local function at(object_fields)
  object_fields.layer = layer
  return object(object_fields)
end

local function renderer(model) return MeshRenderer { model = "models/dashboard/" .. model } end

local function minus(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end

-- { body = the trim's model, button = { model =, command = } or nil }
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

  local knob = at { name = "Knob", position = minus(lever.drive, gate), components = { renderer("gear_lever") } }
  local shifter = DashboardLever {
    currentLeverState = "Up",
    leverAnimation = { target = knob, beginPosition = minus(lever.drive, gate),
                       endPosition = minus(lever.reverse, gate), duration = 0.14, ease = "OutBack" },
  }
  local gearLever = at {
    name = "GearLever", position = gate,
    components = { shifter, BoxCollider { size = { 0.2, 0.31, 0.2 }, center = { 0, 0, 0.06 } } },
    children = { knob },
  }

  local children = {
    at { name = "Camera", position = eye, rotation = { 0, 180, 0 }, components = { camera } },
    -- The dash's light, pinned over the dash so that its small shadow map covers just the dash.
    at { name = "Light", position = { 0, 0.32, 0 },
         components = { Light { direction = { 0.35, 0.68, 0.7 }, layers = { layer }, pinned = true } } },
    at { name = "Body", components = { renderer(fields.body) } },
    steeringObject,
    gearLever,
  }
  local buttons = {}
  if fields.button then
    local cap = at { name = "Cap", components = { renderer(fields.button.model) } }
    local click = ClickAnimationHandler {
      downAnimation = { target = cap, beginPosition = { 0, 0, 0 }, endPosition = { 0, 0, -0.025 }, duration = 0.06,
                        ease = "OutQuad" },
      upAnimation = { target = cap, beginPosition = { 0, 0, -0.025 }, endPosition = { 0, 0, 0 }, duration = 0.16,
                      ease = "OutBack" },
    }
    local button = BaseDashboardButton { command = fields.button.command, handlers = { click } }
    buttons[1] = button
    children[#children + 1] = at {
      name = "CommandButton", position = layout.commandButton,
      components = { button, click, SphereCollider { radius = 0.085, center = { 0, 0, 0.03 } } },
      children = { cap },
    }
  end

  return at {
    name = fields.name,
    components = { DriveVehicleDashboard { driverShifter = shifter, driverSteering = steering, buttons = buttons } },
    children = children,
  }
end

return dashboards
