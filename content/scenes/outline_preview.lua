-- Outlined cargo as a crane's camera sees it, about 20 m up: a crate and a log at rest (white) and a pair the player
-- may take (green), for `preview scenes/outline_preview OUT.png --own-camera`.
-- Asphalt, packed earth and grass side by side, to judge the rims on each.
local ground = Model { shapes = {
  Polygon { points = { {-30, -30}, {-1.5, -30}, {-1.5, 30}, {-30, 30} }, rotation = { 90, 0, 0 }, color = "6C7792" },
  Polygon { points = { {-1.5, -30}, {1.5, -30}, {1.5, 30}, {-1.5, 30} }, rotation = { 90, 0, 0 }, color = "C9A27A" },
  Polygon { points = { {1.5, -30}, {30, -30}, {30, 30}, {1.5, 30} }, rotation = { 90, 0, 0 }, color = "92CF5A" },
} }

local crate = Model { shapes = {
  Box { size = { 1.6, 1.2, 1.6 }, bevel = 0.06, color = "D2644A" },
  Box { center = { 0, 0.61, 0 }, size = { 1.3, 0.02, 1.3 }, bevel = 0, color = "FBE9C6" },
} }

-- A log lying along x: bark round the side, pale cut ends.
local log = Model { shapes = {
  Lathe { profile = { {0, -2}, {0.4, -2}, {0.42, 2}, {0, 2} }, segments = 16, smooth = true,
          rotation = { 0, 0, 90 }, color = "A9714B" },
  Lathe { profile = { {0, -2.01}, {0.36, -2.01} }, rotation = { 0, 0, 90 }, color = "FBE9C6" },
} }

local width = 10

local function outlined(name, model, at, yaw, color)
  local renderer = MeshRenderer { model = model }
  return object {
    name = name, position = at, rotation = { 0, yaw, 0 },
    components = { renderer, EasyOutline { renderers = { renderer }, color = color, width = width } },
  }
end

return scene {
  objects = {
    object { name = "Ground", components = { MeshRenderer { model = ground } } },
    outlined("CrateAtRest", crate, { -4, 0.6, 3 }, 15, "FFFFFF"),
    outlined("LogAtRest", log, { -3, 0.42, -1.5 }, -10, "FFFFFF"),
    outlined("CrateActive", crate, { 4, 0.6, 3 }, -20, "00FF00"),
    outlined("LogActive", log, { 3, 0.42, -5 }, 12, "00FF00"),
    outlined("LogOnEarth", log, { 0, 0.42, 7 }, 90, "00FF00"),
    object {
      name = "CraneCamera", position = { 0, 20, -14 }, rotation = { 55, 0, 0 },
      components = { Camera { fieldOfView = 50 } },
    },
  },
}
