-- The dump truck's tipping body, yellow, built about its hinge: the hinge runs along x through the origin and the
-- body reaches forward along +z, its front wall rising into a canopy over the cab's back. Turned about x by a
-- negative angle, its front rises and it tips.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/dump_truck_body")())
