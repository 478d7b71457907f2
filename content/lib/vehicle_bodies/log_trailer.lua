-- The log trailer: a flat bed of log stakes on three green bunks, the truck's match, over two axles near its middle,
-- and an A-frame drawbar forward to the eye that couples to the truck's hitch (`logTrailer.kingPin`). Its wheels are
-- truck_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local log = require "vehicle_bodies/log_bunks"
local dims = require("vehicle_dimensions").logTrailer

local deck, pin = dims.deck, dims.kingPin
local bedFront, bedBack = dims.bunks[1] + 0.35, dims.bunks[3] - 0.3
local axle1, axle2 = dims.wheels[1].position[3], dims.wheels[3].position[3]

return function()
  local mid, length = (bedFront + bedBack) / 2, bedFront - bedBack
  local group = {
    placing.place({ position = { 0, 0, (pin[3] + bedBack) / 2 } },
                  { parts.shadow { width = 2.1, length = pin[3] - bedBack + 0.2, opacity = 0.4 } }),
    log.bed { deck = deck, front = bedFront, back = bedBack, bunks = dims.bunks, axles = { axle1, axle2 } },
    parts.chassis { center = { 0, deck - 0.34, mid }, size = { 1.2, 0.4, length - 0.1 } },
    -- The front crossmember the drawbar hinges on, and the rear one with the lamps and the underrun bar.
    parts.box { center = { 0, deck - 0.3, bedFront - 0.1 }, size = { 2.0, 0.2, 0.2 }, color = palette.slate },
    parts.box { center = { 0, deck - 0.36, bedBack - 0.04 }, size = { 2.3, 0.24, 0.16 },
                color = palette.slate },
    parts.box { center = { 0, 0.5, bedBack - 0.06 }, size = { 2.1, 0.13, 0.13 }, color = palette.chrome,
                finish = "gloss" },
    parts.box { center = { 0, deck - 0.36, bedBack - 0.13 }, size = { 0.5, 0.15, 0.03 }, color = palette.yellow },
    -- The drawbar's eye.
    parts.lathe { profile = { { 0.1, -0.06 }, { 0.1, 0.06 }, { 0.05, 0.06 }, { 0.05, -0.06 } }, segments = 8,
                  color = palette.steel, position = pin },
    parts.box { center = { 0, pin[2], pin[3] - 0.25 }, size = { 0.16, 0.14, 0.34 }, color = palette.ink },
  }
  group[#group + 1] = placing.both(function()
    return {
      -- An arm of the A-frame, from the front crossmember to the eye.
      parts.tube { path = { { 0.8, deck - 0.3, bedFront - 0.1 }, { 0.12, pin[2], pin[3] - 0.35 } }, radius = 0.07,
                   sides = 6, color = log.paint, finish = "gloss" },
      parts.lamp_block { center = { 0.92, deck - 0.36, bedBack - 0.08 }, size = { 0.34, 0.14, 0.06 } },
      parts.lamp_block { center = { 0.62, deck - 0.36, bedBack - 0.08 }, size = { 0.16, 0.14, 0.06 },
                         color = parts.amber },
      parts.lamp_block { center = { 1.2, deck - 0.12, bedFront - 0.3 }, size = { 0.04, 0.06, 0.12 },
                         color = parts.amber },
      -- The springs over the axles.
      parts.box { center = { 0.62, 0.72, (axle1 + axle2) / 2 }, size = { 0.12, 0.12, axle1 - axle2 + 0.6 },
                  color = palette.ink },
    }
  end)
  return group
end
