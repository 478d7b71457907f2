-- The capsule machine over the street as the page shows it: the street camera blurred behind the machine's own, for
-- `preview scenes/capsules_street_preview OUT.png --own-camera --size 540x960 --seconds 1`.
local machine = require "capsule_machine"
local scenery = require "scenery"
local town = require "town"

local street = scenery.street_camera { at = { 2, 0, 34 }, heading = 0 }
street.components[#street.components + 1] = CameraBlurEffect { resolutionFactor = 0.5 }

local stage = object { name = "Stage", position = { 0, -600, 0 }, children = { machine.template {
  capsules = {
    { "blue", { -0.4, 2.3, -0.35 } }, { "plum", { 0.4, 2.3, -0.35 } }, { "orange", { -0.4, 2.3, 0.35 } },
    { "green", { 0.4, 2.3, 0.35 } }, { "red", { 0, 2.95, 0 } }, { "blue", { -0.35, 2.95, 0.3 } },
    { "plum", { 0.35, 2.95, -0.3 } },
  },
} } }

return scene { objects = { town.place {}, street, stage } }
