-- The bulldozer: two dark tracks with cleats round yellow roller frames, a deck over them, the engine hood in front
-- with its grille and exhaust stack, the cab at the back inside its cage of posts and a roof with a beacon, and a
-- fuel tank behind. The blade and its arms are bulldozer_blade; the rig's wheels are bulldozer_wheel, the sprocket
-- hubs that turn in the frames.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").bulldozer

local paint, dark = palette.yellow, palette.ink
local t, cab = dims.tracks, dims.cab
local x = t.gauge / 2
local rear, front = t.groundFrom - t.end_, t.groundTo + t.end_

-- One track round its frame on the right side: the loop of links, cleats along its bottom, top and ends, the yellow
-- frame inside it, the idler at the front and the road wheels along the frame's foot.
local function track()
  local g = {}
  local h, r = t.height, t.end_
  g[#g + 1] = parts.profile {
    points = { { t.groundFrom, 0, 0.08 }, { rear, r, r }, { t.groundFrom + 0.1, h, 0.3 }, { t.groundTo - 0.1, h, 0.3 },
               { front, r, r }, { t.groundTo, 0, 0.08 } },
    width = t.width, offset = x, bevel = 0.05, color = dark,
  }
  local pitch = 0.2
  for z = t.groundFrom + 0.05, t.groundTo - 0.05, pitch do
    g[#g + 1] = parts.box { center = { x, 0.025, z }, size = { t.width + 0.02, 0.07, 0.08 }, color = palette.slate }
    g[#g + 1] = parts.box { center = { x, h - 0.02, z }, size = { t.width + 0.02, 0.07, 0.08 }, color = palette.slate }
  end
  for _, e in ipairs { { t.groundTo, 1 }, { t.groundFrom, -1 } } do
    for i = 1, 5 do
      local a = math.rad(i * 30)
      g[#g + 1] = placing.place({
        position = { x, r - math.cos(a) * (r - 0.02), e[1] + e[2] * math.sin(a) * (r + 0.01) },
        rotation = { -e[2] * i * 30, 0, 0 },
      }, { parts.box { size = { t.width + 0.02, 0.07, 0.08 }, color = palette.slate } })
    end
  end
  -- The frame, a little wider than the links, with a rail along its top.
  g[#g + 1] = parts.profile {
    points = { { t.groundFrom + 0.05, 0.26, 0.12 }, { t.groundFrom - 0.05, 0.56, 0.14 },
               { t.groundTo - 0.1, 0.62, 0.14 }, { t.groundTo + 0.05, 0.3, 0.12 } },
    width = t.width + 0.08, offset = x, bevel = 0.04, color = paint,
  }
  g[#g + 1] = parts.box { center = { x, 0.64, 0 }, size = { t.width + 0.1, 0.05, t.groundTo - t.groundFrom },
                          color = parts.shade(paint, 0.8) }
  -- The idler, and the road wheels along the frame's foot.
  g[#g + 1] = placing.place({ position = { x + t.width / 2 + 0.01, r, t.groundTo }, rotation = { 0, 0, -90 } }, {
    parts.lathe { profile = { { 0.3, -0.04 }, { 0.3, 0.02 }, { 0.2, 0.05 }, { 0, 0.06 } }, segments = 16,
                  color = palette.steel, finish = "gloss" },
  })
  for i = -2, 2 do
    g[#g + 1] = placing.place({ position = { x + t.width / 2 + 0.02, 0.2, i * 0.48 }, rotation = { 0, 0, -90 } }, {
      parts.lathe { profile = { { 0.15, -0.03 }, { 0.15, 0.02 }, { 0.08, 0.04 }, { 0, 0.04 } }, segments = 12,
                    color = dark },
      parts.lathe { profile = { { 0.07, 0.035 }, { 0.06, 0.06 }, { 0, 0.065 } }, segments = 10, color = paint },
    })
  end
  return g
end

-- The cage: four posts at the cab's corners, joined over the roof, thick enough to read from the street camera.
local function cage()
  local g = {}
  local w, z0, z1, top = cab.width / 2 + 0.08, cab.from - 0.06, cab.to + 0.06, cab.roof + 0.04
  for _, side in ipairs { -1, 1 } do
    for _, z in ipairs { z0, z1 } do
      g[#g + 1] = parts.box { center = { side * w, (0.92 + top) / 2, z }, size = { 0.12, top - 0.92, 0.12 },
                              color = dark }
    end
    g[#g + 1] = parts.box { center = { side * w, top, (z0 + z1) / 2 }, size = { 0.14, 0.12, z1 - z0 + 0.12 },
                            color = dark }
  end
  for _, z in ipairs { z0, z1 } do
    g[#g + 1] = parts.box { center = { 0, top, z }, size = { 2 * w + 0.14, 0.12, 0.14 }, color = dark }
  end
  -- The roof canopy over the cage, with the beacon and two work lamps facing forward.
  g[#g + 1] = parts.plate { points = parts.rect(2 * w + 0.16, z1 - z0 + 0.26, 0.08),
                            center = { 0, top + 0.06, (z0 + z1) / 2 }, height = 0.1, bevel = 0.03, color = paint,
                            finish = "gloss" }
  g[#g + 1] = parts.beacon { position = { -0.45, top + 0.11, (z0 + z1) / 2 } }
  for _, side in ipairs { -1, 1 } do
    g[#g + 1] = parts.lamp { position = { side * 0.55, top - 0.04, z1 + 0.08 }, radius = 0.08 }
  end
  return g
end

return function()
  local deckTop = t.height + 0.1
  return {
    parts.shadow { width = 3.0, length = 4.9 },
    track(),
    placing.mirror(track()),
    -- The deck over both tracks, the dark belly between them and the fenders' edges.
    parts.box { center = { 0, t.height + 0.05, -0.05 }, size = { t.gauge + t.width + 0.08, 0.1, front - rear - 0.25 },
                bevel = 0.03, color = paint, finish = "gloss" },
    parts.chassis { center = { 0, 0.55, 0 }, size = { t.gauge - t.width - 0.04, 0.5, 3.0 }, bevel = 0.05 },
    -- The engine hood, sloping down to its grille, with louvres along its sides.
    parts.profile {
      points = { { cab.to, deckTop, 0 }, { cab.to, 1.78, 0.05 }, { 1.35, 1.66, 0.12 }, { 1.5, deckTop, 0.04 } },
      width = 1.52, bevel = 0.07, color = paint, finish = "gloss",
    },
    parts.grille { center = { 0, 1.28, 1.5 }, width = 1.16, height = 0.6, bars = 4 },
    placing.both(function()
      local g = {}
      for i = 0, 3 do
        g[#g + 1] = parts.box { center = { 0.765, 1.45, 0.1 + i * 0.24 }, size = { 0.02, 0.32, 0.1 }, color = dark }
      end
      g[#g + 1] = parts.lamp { position = { 0.62, 1.52, 1.46 }, radius = 0.09 }
      -- Grab rail up the hood's side, and the step on the deck's edge.
      g[#g + 1] = parts.rail { path = { { 0.8, 1.0, -0.15 }, { 0.8, 1.7, -0.15 } }, radius = 0.025, color = dark,
                               finish = "matte" }
      g[#g + 1] = parts.box { center = { 1.42, 0.74, -0.6 }, size = { 0.16, 0.04, 0.4 }, color = dark }
      return g
    end),
    -- The exhaust stack and the air cleaner on the hood.
    parts.tube { path = { { 0.42, 1.7, 0.7 }, { 0.42, 2.45, 0.7 } }, radius = 0.07, sides = 10, color = dark },
    parts.lathe { profile = { { 0.09, 0 }, { 0.09, 0.06 }, { 0, 0.06 } }, segments = 10, color = palette.slate,
                  position = { 0.42, 2.43, 0.7 } },
    parts.lathe { profile = { { 0.12, 0 }, { 0.12, 0.28 }, { 0.08, 0.34 }, { 0, 0.34 } }, segments = 12,
                  color = palette.slate, position = { -0.42, 1.7, 0.45 } },
    -- The cab and its cage.
    parts.cabin { rearBottom = cab.from, rearTop = cab.from + 0.04, frontTop = cab.to - 0.1, frontBottom = cab.to,
                  belt = cab.belt, roof = cab.roof, width = cab.width, taper = 0.03, color = paint, windows = 1 },
    parts.box { center = { 0, (deckTop + cab.belt) / 2, (cab.from + cab.to) / 2 },
                size = { cab.width, cab.belt - deckTop, cab.to - cab.from }, bevel = 0.04, color = paint,
                finish = "gloss" },
    cage(),
    -- The fuel tank and the lamps at the back.
    parts.box { center = { 0, 1.2, rear + 0.42 }, size = { 1.7, 0.62, 0.5 }, bevel = 0.06, color = paint,
                finish = "gloss" },
    placing.both(function()
      return { parts.lamp_block { center = { 0.62, 1.3, rear + 0.16 }, size = { 0.26, 0.12, 0.05 } } }
    end),
    parts.box { center = { 0, 0.55, rear + 0.2 }, size = { 1.1, 0.4, 0.3 }, bevel = 0.04, color = dark },
  }
end
