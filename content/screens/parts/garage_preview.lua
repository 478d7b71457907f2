-- The dashboard customisation screen's preview: the dashboards in a row, a little apart so that the neighbours of the
-- one in view peek in at the sides, drawn by the preview's own camera on a blue sky and lit by its own light. The
-- camera frames the dash and the charms above it in the screen's middle,
-- over the cards and under the top bar.
local layout = require("vehicle_dimensions").dashboard

local layer = "VehicleDashboard"
local spacing = 1.45 -- m between dashboards along the row

-- The dash's foot (y = 0 at z = 0) at 47% of the screen's height from its bottom, just over the category tabs, and
-- the top of the picture the game shows at 90%, so that the charms hanging there show under the title.
local eye = layout.eye
local foot, top = 0.47, 0.90
local halfHeight = 1.92 / (top - foot) / 2
local centre = -foot * 2 * halfHeight + halfHeight

local dashboards = {}
for i, name in ipairs { "car_dashboard", "truck_dashboard", "police_car_dashboard", "crane_dashboard",
                        "joystick_dashboard" } do
  dashboards[i] = { dashboard = "dashboards/" .. name, baseOffset = { 0, 0, 0 } }
end

local camera = Camera {
  order = 0, layers = { layer }, clear = "Sky",
  fieldOfView = 2 * math.deg(math.atan(halfHeight / eye[3])),
  lensShift = { 0, (centre - eye[2]) / (2 * halfHeight) },
  nearPlane = 0.5, farPlane = 12,
  settings = "dashboards/garage_render_settings",
}
local row = object { name = "Row", layer = layer }
local scene = DashboardPreviewScene {
  dashboardCamera = camera, dashboardsRoot = row, offsetDistance = spacing, dashboardTemplates = dashboards,
}

return object {
  name = "DashboardPreviewScene",
  layer = layer,
  components = { scene },
  children = {
    object { name = "Camera", layer = layer, position = eye, rotation = { 0, 180, 0 }, components = { camera } },
    object { name = "Light", layer = layer, position = { 0, 0.32, 0 },
             components = { Light { direction = { 0.35, 0.68, 0.7 }, layers = { layer }, pinned = true } } },
    row,
  },
}
