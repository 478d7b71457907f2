-- The combine harvester's engine: its stop.
local engines = require "engines"

return engines.stop(engines.harvester)
