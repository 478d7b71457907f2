-- The combine harvester's body (vehicle_bodies/harvester): the parts that move are models of their own.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/harvester").body())
