-- The port's car carrier on show between the cranes' rails, seen as the street camera sees it, for
-- `preview scenes/carrier_preview OUT.png --own-camera --seconds 2`.
local port = require "port"
local scenery = require "scenery"

return scene { objects = { port.place {}, scenery.street_camera { at = { 20, 0, 26 }, heading = 20 } } }
