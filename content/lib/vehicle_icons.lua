-- Vehicle pictures for the interface: a vehicle's body with its wheels, and its other parts where the rig places
-- them, in one model, since a picture draws one model.
local parts = require "vehicle_parts"
local placing = require "placing"
local dimensions = require "vehicle_dimensions"

local icons = {}

--- The body of `vehicle_bodies/<body>` with a `vehicle_bodies/<wheel>` at each wheel of `dimensions[dims]` and
--- each of `extras` ({ body = ..., position = ... }) in place, the body in `look` (skin_looks) when given.
function icons.model(body, wheel, dims, extras, look)
  local group = { require("vehicle_bodies/" .. body)(look) }
  for _, at in ipairs(dimensions[dims].wheels) do
    local made = require("vehicle_bodies/" .. wheel)()
    if at.mirrored then placing.mirror(made) end
    group[#group + 1] = placing.place({ position = at.position }, made)
  end
  for _, extra in ipairs(extras or {}) do
    group[#group + 1] = placing.place({ position = extra.position }, require("vehicle_bodies/" .. extra.body)())
  end
  return parts.model(group)
end

return icons
