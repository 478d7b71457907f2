-- The cargo and its zones on a yard, seen from about 20 m up as a crane's camera sees them: for
-- `preview scenes/cargo_preview OUT.png --own-camera`. The loads lie in their source zones; the zones' markers stay
-- hidden until a step opens them.
local cargo = require "cargo"
local site = require "building_site"

local logs = { cargo.item { load = "pine", at = { -7.5, 0, -3.1 } },
               cargo.item { load = "birch", at = { -7.5, 0, -2.1 } },
               cargo.item { load = "oak", at = { -7.5, 0, -1.1 } } }
local crates = { cargo.item { load = "carrots", at = { -4.5, 0, 2.6 } },
               cargo.item { load = "tomatoes", at = { -3, 0, 2.6 }, yaw = 10 } }
local target = cargo.zone { role = "target", at = { 0, 0, -2 }, size = { 5, 3.4 } }
local carrotBin = cargo.zone { sorts = "BoxWithCarrot", at = { 3.5, 0, 3.2 }, size = { 2.2, 2 } }

local objects = {
  site.ground { from = { -30, -30 }, to = { 30, 30 }, color = "D8C7A6" },
  cargo.zone { role = "source", at = { -7.5, 0, -2 }, size = { 5, 3.4 }, items = logs },
  target,
  cargo.zone { role = "source", at = { -3.8, 0, 2.8 }, size = { 3.6, 2 }, items = crates },
  carrotBin,
  cargo.zone { sorts = "BoxWithTomato", at = { 6.5, 0, 3.2 }, size = { 2.2, 2 } },
  cargo.item { load = "boards", at = { -7.5, 0, 4.5 } },
  cargo.item { load = "container", at = { 7, 0, -3 }, yaw = 90 },
  cargo.item { load = "panel", at = { 1, 0, 6.5 } },
  object { name = "Camera", position = { 0, 24, -13 }, rotation = { 62, 0, 0 },
           components = { Camera { fieldOfView = 50, farPlane = 200 } } },
}
-- A zone lists its loads; the loads stand in the scene beside it.
for _, item in ipairs(logs) do objects[#objects + 1] = item end
for _, item in ipairs(crates) do objects[#objects + 1] = item end
return scene { objects = objects }
