-- The bulldozer's engine: its stop, from the idle.
local engines = require "engines"

return engines.stop(engines.bulldozer)
