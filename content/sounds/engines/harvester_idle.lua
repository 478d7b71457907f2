-- The combine harvester's engine: its idle, a loop that the game pitches with the speed.
local engines = require "engines"

return engines.idle(engines.harvester)
