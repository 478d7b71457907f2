-- The bulldozer: tracks, deck, hood, cab and cage; its blade and its sprocket hubs are models of their own.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/bulldozer")())
