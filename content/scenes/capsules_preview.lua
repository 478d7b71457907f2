-- The capsule machine on its stage as its own camera sees it, for `preview scenes/capsules_preview OUT.png
-- --own-camera --size 540x960`.
local machine = require "capsule_machine"
return scene { objects = { machine.template {
  capsules = {
    { "blue", { -0.4, 2.3, -0.35 } }, { "plum", { 0.4, 2.3, -0.35 } }, { "orange", { -0.4, 2.3, 0.35 } },
    { "green", { 0.4, 2.3, 0.35 } }, { "red", { 0, 2.95, 0 } }, { "blue", { -0.35, 2.95, 0.3 } },
    { "plum", { 0.35, 2.95, -0.3 } },
  },
} } }
