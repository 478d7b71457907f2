-- The crane's main boom, the first bone: from its pivot straight up to the knuckle, 3 m, with its rams.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_crane").boom_main())
