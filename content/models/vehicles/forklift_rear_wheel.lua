-- The forklift's small rear wheel, which steers.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/forklift_rear_wheel")())
