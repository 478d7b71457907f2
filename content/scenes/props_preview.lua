-- The street furniture side by side on a patch of pavement: a contact sheet for `preview scenes/props_preview`.
local palette = require "palette"
local props = require "props"
local streets = require "streets"

local y = streets.kerbHeight
local function at(i, row) return { (i - 4) * 2.6, y, row * 3.4 } end

return scene {
  objects = {
    streets.block { from = { -12, -3 }, to = { 12, 10 }, corner = 1.5 },
    props.tree { at = at(0, 0) }, props.tree { at = at(1, 0), kind = "blossom" }, props.tree { at = at(2, 0),
        kind = "pine" },
    props.bush { at = at(3, 0), flowers = palette.yellow }, props.lamp { at = at(4, 0) },
    props.bench { at = at(5, 0) }, props.hydrant { at = at(6, 0) }, props.bollard { at = at(7, 0) },
    props.sign { at = at(8, 0) },
    props.parasol { at = at(0, 1) }, props.crate { at = at(2, 1) }, props.planter { at = at(3, 1) },
    props.cone { at = at(4, 1) }, props.barrier { at = at(5.5, 1) }, props.parked_car { at = at(7.5, 1),
        color = palette.plum },
    props.bollard { at = at(1.5, 2), kind = "quay" }, props.bollard { at = at(2.2, 2), kind = "guard" },
    props.worker { at = at(3, 2) }, props.worker { at = at(3.5, 2), look = 2, pose = "point", yaw = -30 },
    props.worker { at = at(4, 2), look = 3, pose = "carry" }, props.worker { at = at(4.5, 2), look = 4, yaw = 200 },
    props.pallet { at = at(5.2, 2) }, props.pallet { at = at(5.8, 2), kind = "boxes" },
    props.pallet { at = at(6.4, 2), kind = "sacks" },
    props.pallet { at = at(7, 2), kind = "drums", color = palette.red },
  },
}
