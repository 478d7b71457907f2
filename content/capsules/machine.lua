-- The capsule machine that the capsule page shows between levels: seven capsules in the tier colours roll in its dome.
local machine = require "capsule_machine"
return machine.template {
  capsules = {
    { "blue", { -0.4, 2.3, -0.35 } }, { "plum", { 0.4, 2.3, -0.35 } }, { "orange", { -0.4, 2.3, 0.35 } },
    { "green", { 0.4, 2.3, 0.35 } }, { "red", { 0, 2.95, 0 } }, { "blue", { -0.35, 2.95, 0.3 } },
    { "plum", { 0.35, 2.95, -0.3 } },
  },
}
