-- The bulldozer's sprocket hub, the rig's wheel, built for the right side.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/bulldozer_wheel")())
