-- The combine harvester's engine: its start, which ends in the idle.
local engines = require "engines"

return engines.start(engines.harvester)
