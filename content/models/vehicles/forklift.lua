-- The forklift: its green body, counterweight, overhead guard and mast. The fork carriage is forklift_carriage; the
-- wheels are forklift_wheel and forklift_rear_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/forklift")())
