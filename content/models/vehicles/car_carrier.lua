-- The car carrier's trailer: a blue frame with a grey lower deck along its whole length, an upper deck on posts over
-- its front part, yellow marker stripes, and the coupler plate and king pin under the front. The ramps and the upper
-- deck's tilting rear part are models of their own (car_carrier_ramp, car_carrier_tilt). Its wheels are truck_wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").carCarrier

local frame, deckColor = palette.blue, parts.shade(palette.steel, 0.85)
local deck, upper, posts, pin = dims.deck, dims.upper, dims.posts, dims.kingPin
local length, middle = deck.front - deck.back, (deck.front + deck.back) / 2
local fixed = upper.front - upper.hinge
local postHeight = upper.top - upper.thick - deck.top

-- A deck plate with a wheel track of darker chequer plate down each side.
local function plate(top, from, to, width)
  local group = {
    parts.box { center = { 0, top - 0.05, (from + to) / 2 }, size = { width, 0.1, to - from }, color = deckColor },
  }
  for _, x in ipairs({ -0.8, 0.8 }) do
    group[#group + 1] = parts.box { center = { x, top + 0.004, (from + to) / 2 },
                                    size = { 0.62, 0.01, to - from - 0.1 },
                                    color = parts.shade(palette.slate, 1.15) }
    for z = from + 0.25, to - 0.2, 0.5 do
      group[#group + 1] = parts.box { center = { x, top + 0.012, z }, size = { 0.56, 0.012, 0.05 },
                                      color = parts.shade(palette.slate, 0.85) }
    end
  end
  return group
end

return parts.model {
  parts.shadow { width = 2.3, length = length + 0.2, opacity = 0.4 },
  plate(deck.top, deck.back, deck.front, deck.width - 0.06),
  plate(upper.top, upper.hinge, upper.front, deck.width - 0.06),
  -- The spine under the lower deck, and the mudguards just over the wheels.
  parts.box { center = { 0, deck.top - 0.22, middle }, size = { 0.8, 0.2, length - 0.3 }, color = palette.ink },
  placing.both(function()
    local group = {
      -- The frame's side beams, each with a yellow stripe.
      parts.box { center = { 1.22, deck.top - 0.08, middle }, size = { 0.1, 0.3, length }, bevel = 0.03,
                  color = frame, finish = "gloss" },
      parts.box { center = { 1.275, deck.top - 0.08, middle }, size = { 0.01, 0.08, length - 0.4 },
                  color = palette.yellow },
      parts.box { center = { 1.22, upper.top - 0.02, upper.hinge + fixed / 2 }, size = { 0.1, 0.22, fixed },
                  bevel = 0.03, color = frame, finish = "gloss" },
      parts.box { center = { 1.275, upper.top - 0.02, upper.hinge + fixed / 2 }, size = { 0.01, 0.06, fixed - 0.3 },
                  color = palette.yellow },
      -- Low kerbs that keep a car's wheels on its deck.
      parts.box { center = { 1.16, deck.top + 0.06, middle }, size = { 0.06, 0.12, length - 0.2 },
                  color = palette.steel, finish = "gloss" },
      -- Mudguards over the axles, with a chrome edge, and a steel toolbox under the front of the deck.
      parts.box { center = { 1.0, 1.1, 0 }, size = { 0.58, 0.16, 2.7 }, bevel = 0.05, color = palette.ink,
                  finish = "gloss" },
      parts.box { center = { 1.0, 1.02, 1.36 }, size = { 0.58, 0.14, 0.05 }, color = palette.ink },
      parts.box { center = { 1.0, 1.02, -1.36 }, size = { 0.58, 0.14, 0.05 }, color = palette.ink },
      parts.box { center = { 1.29, 1.1, 0 }, size = { 0.02, 0.04, 2.6 }, color = palette.chrome, finish = "gloss" },
      parts.box { center = { 0.85, 0.92, 2.9 }, size = { 0.7, 0.5, 1.1 }, bevel = 0.04, color = palette.steel,
                  finish = "gloss" },
      parts.box { center = { 1.205, 1.0, 2.9 }, size = { 0.02, 0.06, 0.5 }, color = palette.slate },
      -- Side marker lamps along the lower beam, and the tail lamps.
      parts.lamp_block { center = { 1.28, deck.top - 0.2, deck.back + 0.4 }, size = { 0.04, 0.08, 0.12 },
                         color = parts.amber },
      parts.lamp_block { center = { 1.28, deck.top - 0.2, middle }, size = { 0.04, 0.08, 0.12 }, color = parts.amber },
      parts.lamp_block { center = { 1.28, deck.top - 0.2, deck.front - 0.4 }, size = { 0.04, 0.08, 0.12 },
                         color = parts.amber },
      parts.lamp_block { center = { 1.05, deck.top - 0.42, deck.back - 0.02 }, size = { 0.32, 0.16, 0.08 } },
      parts.lamp_block { center = { 0.78, deck.top - 0.42, deck.back - 0.02 }, size = { 0.16, 0.16, 0.08 },
                         color = parts.amber },
      -- Struts from the beam down to the lamp bar.
      parts.box { center = { 0.95, deck.top - 0.32, deck.back + 0.05 }, size = { 0.08, 0.3, 0.08 },
                  color = palette.ink },
    }
    for _, z in ipairs(posts.z) do
      group[#group + 1] = parts.box { center = { posts.x, deck.top + postHeight / 2, z },
                                      size = { 0.14, postHeight, 0.14 }, bevel = 0.03, color = frame, finish = "gloss" }
    end
    -- Diagonal braces between the posts, and a rail along the upper deck.
    group[#group + 1] = parts.tube { path = { { posts.x, deck.top + 0.2, posts.z[2] + 0.1 },
                                              { posts.x, upper.top - 0.25, posts.z[1] - 0.1 } },
                                     radius = 0.04, color = frame, finish = "gloss" }
    group[#group + 1] = parts.rail { path = { { 1.18, upper.top + 0.35, upper.hinge },
                                              { 1.18, upper.top + 0.35, upper.front } }, radius = 0.03 }
    for z = upper.hinge, upper.front + 0.01, (upper.front - upper.hinge) / 4 do
      group[#group + 1] = parts.box { center = { 1.18, upper.top + 0.17, z }, size = { 0.04, 0.36, 0.04 },
                                      color = palette.chrome, finish = "gloss" }
    end
    return group
  end),
  -- The headboard over the king pin: a blue frame with a yellow band, a shield for the tractor's cab.
  parts.box { center = { 0, upper.top - 0.4, deck.front - 0.02 }, size = { 2.5, 0.5, 0.08 }, bevel = 0.03,
              color = frame, finish = "gloss" },
  parts.box { center = { 0, upper.top - 0.4, deck.front - 0.07 }, size = { 2.2, 0.16, 0.01 }, color = palette.yellow },
  -- The lamp bar and underrun guard at the tail, with the plate.
  parts.box { center = { 0, deck.top - 0.42, deck.back }, size = { 2.4, 0.08, 0.12 }, color = palette.ink },
  parts.box { center = { 0, 0.6, deck.back - 0.05 }, size = { 2.2, 0.14, 0.14 }, bevel = 0.04, color = palette.chrome,
              finish = "gloss" },
  parts.box { center = { 0, deck.top - 0.42, deck.back - 0.07 }, size = { 0.5, 0.18, 0.02 }, color = palette.white },
  -- The coupler plate under the front and the king pin in it.
  parts.box { center = { 0, pin[2] + 0.06, pin[3] - 0.1 }, size = { 1.3, 0.1, 1.2 }, color = palette.slate },
  parts.lathe { profile = { { 0.06, 0 }, { 0.06, 0.05 }, { 0.09, 0.05 }, { 0.09, 0.07 } }, segments = 8,
                color = palette.steel, position = { pin[1], pin[2] - 0.06, pin[3] } },
}
