-- The tow truck: the log truck's cab and crane platform in blue with a white roof and an amber light bar, and behind
-- them a white body: tool lockers down each side, a steel deck with wheel chocks where a lifted car rests, mudguards
-- over both rear axles, a striped underrun bar and the rear lamps. `tow.frame` gives the jaw frame's pieces, each in
-- its own space: the spine along z, a cross bar along x, the slider that runs on it, the expander (a ram along -y,
-- `frame.expander` long at scale 1) and the jaw, a cradle that reaches under a wheel. Builders: each call gives a
-- fresh group.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").towTruck
local body = require "vehicle_bodies/log_truck"

local tow = {}

tow.paint = palette.blue
tow.body = palette.white
local yellow, dark = palette.yellow, parts.shade(palette.yellow, 0.78)

local deck = dims.deck

local function bed(at)
  local front, back = at.front, at.back
  local mid, length = (front + back) / 2, front - back
  local a, b = math.max(at.rear, at.rear2), math.min(at.rear, at.rear2)
  local group = {
    -- The deck: steel tread plate over the white body's sill.
    parts.box { center = { 0, deck - 0.1, mid }, size = { 2.36, 0.2, length }, bevel = 0.04, color = tow.body,
                finish = "gloss" },
    parts.box { center = { 0, deck + 0.005, mid }, size = { 2.2, 0.012, length - 0.1 }, color = palette.steel,
                finish = "gloss" },
    parts.box { center = { 0, deck - 0.21, mid }, size = { 2.38, 0.05, length }, color = tow.paint },
    parts.chassis { center = { 0, 0.83, mid }, size = { 1.3, 0.4, length + 0.2 }, bevel = 0.05 },
    -- The underrun bar, striped, and a light bar over the rear.
    parts.box { center = { 0, 0.55, back - 0.06 }, size = { 2.2, 0.16, 0.14 }, color = yellow, finish = "gloss" },
    parts.box { center = { 0, 0.86, back - 0.04 }, size = { 2.3, 0.24, 0.16 }, color = palette.slate },
    parts.box { center = { 0, deck + 0.42, back + 0.1 }, size = { 1.6, 0.1, 0.16 }, color = palette.ink },
  }
  for i = -3, 3 do
    group[#group + 1] = parts.box { center = { i * 0.3, 0.55, back - 0.135 }, size = { 0.13, 0.15, 0.02 },
                                    rotation = { 0, 0, 35 }, color = palette.ink }
  end
  for _, x in ipairs { -0.6, -0.2, 0.2, 0.6 } do
    group[#group + 1] = parts.lamp_block { center = { x, deck + 0.5, back + 0.1 }, size = { 0.3, 0.08, 0.14 },
                                           color = parts.amber }
  end
  -- Wheel chocks on the deck, where a lifted car's wheels come down.
  for _, z in ipairs { mid + 1.3, mid - 1.3 } do
    group[#group + 1] = placing.both(function()
      return { parts.box { center = { 0.8, deck + 0.07, z }, size = { 0.3, 0.14, 0.22 }, bevel = 0.04,
                           color = yellow } }
    end)
  end
  group[#group + 1] = placing.both(function()
    return {
      -- The tool lockers: white boxes under the deck's edge with dark handles, and a blue stripe.
      parts.box { center = { 1.08, 0.78, mid + 0.25 }, size = { 0.26, 0.5, length - 0.4 - (a - b) - 1.1 },
                  bevel = 0.03, color = tow.body, finish = "gloss" },
      parts.box { center = { 1.215, 0.86, mid + 0.25 }, size = { 0.02, 0.04, 0.3 }, color = palette.ink },
      parts.box { center = { 1.19, deck - 0.12, mid }, size = { 0.02, 0.08, length }, color = tow.paint },
      parts.profile { points = { { b - 0.58, 0.72, 0 }, { b - 0.5, 1.02, 0.2 }, { a + 0.5, 1.02, 0.2 },
                                 { a + 0.58, 0.8, 0 }, { a + 0.5, 0.8, 0 }, { a + 0.42, 0.92, 0.15 },
                                 { b - 0.42, 0.92, 0.15 }, { b - 0.5, 0.72, 0 } },
                      width = 0.6, offset = 1.0, cornerSegments = 1, color = palette.slate },
      parts.lamp_block { center = { 0.92, 0.86, back - 0.12 }, size = { 0.34, 0.14, 0.06 } },
      parts.lamp_block { center = { 1.2, deck - 0.12, mid }, size = { 0.04, 0.06, 0.12 }, color = parts.amber },
    }
  end)
  return group
end

function tow.truck()
  local group = body { paint = tow.paint, roof = palette.white, bed = bed }
  -- The amber light bar across the cab's roof.
  local front = dims.wheelbase / 2
  group[#group + 1] = {
    parts.box { center = { 0, 2.61, front - 0.3 }, size = { 1.5, 0.08, 0.26 }, color = palette.ink },
    parts.box { center = { -0.45, 2.71, front - 0.3 }, size = { 0.5, 0.13, 0.22 }, bevel = 0.04,
                color = palette.orange, finish = "glow" },
    parts.box { center = { 0.45, 2.71, front - 0.3 }, size = { 0.5, 0.13, 0.22 }, bevel = 0.04,
                color = palette.orange, finish = "glow" },
    parts.box { center = { 0, 2.69, front - 0.3 }, size = { 0.36, 0.09, 0.2 }, color = palette.white,
                finish = "glow" },
  }
  return group
end

-- The jaw frame's pieces.
tow.frame = {}

-- The spine: a yellow box beam along z under the rotator, `length` long, with a hanger block on top.
function tow.frame.spine(length)
  return {
    parts.box { center = { 0, 0, 0 }, size = { 0.22, 0.18, length }, bevel = 0.03, color = yellow,
                finish = "gloss" },
    parts.box { center = { 0, 0.16, 0 }, size = { 0.3, 0.16, 0.4 }, bevel = 0.03, color = palette.slate },
    parts.box { center = { 0, -0.1, 0 }, size = { 0.14, 0.02, length - 0.1 }, color = dark },
  }
end

-- A cross bar along x, `width` long, with a steel guide on its underside for the sliders.
function tow.frame.bar(width)
  return {
    parts.box { center = { 0, 0, 0 }, size = { width, 0.16, 0.2 }, bevel = 0.03, color = yellow, finish = "gloss" },
    parts.box { center = { 0, -0.09, 0 }, size = { width - 0.1, 0.03, 0.12 }, color = palette.steel,
                finish = "gloss" },
    parts.box { center = { 0, 0.05, 0 }, size = { 0.3, 0.12, 0.26 }, color = palette.slate },
  }
end

-- The slider: a dark collar round the bar that the expander hangs from.
function tow.frame.slider()
  return {
    parts.box { center = { 0, 0, 0 }, size = { 0.24, 0.24, 0.28 }, bevel = 0.04, color = palette.slate },
    parts.box { center = { 0, -0.15, 0 }, size = { 0.14, 0.08, 0.14 }, color = palette.ink },
  }
end

-- The expander: a chrome ram from y = 0 down to y = -`frame.expander`, stretched to the jaw.
function tow.frame.expander()
  local l = dims.frame.expander
  return {
    parts.tube { path = { { 0, 0, 0 }, { 0, -l, 0 } }, radius = 0.045, sides = 6, color = palette.chrome,
                 finish = "gloss" },
  }
end

-- The jaw: a block on the ram's end and a cradle of two prongs that reach in under a wheel, towards -x (the slider
-- on the right is this one mirrored).
function tow.frame.jaw()
  return {
    parts.box { center = { 0, 0.05, 0 }, size = { 0.16, 0.22, 0.3 }, bevel = 0.03, color = dark },
    parts.box { center = { 0, -0.18, 0 }, size = { 0.1, 0.36, 0.5 }, bevel = 0.02, color = yellow, finish = "gloss" },
    parts.box { center = { -0.22, -0.33, 0.17 }, size = { 0.46, 0.07, 0.08 }, color = palette.steel,
                finish = "gloss" },
    parts.box { center = { -0.22, -0.33, -0.17 }, size = { 0.46, 0.07, 0.08 }, color = palette.steel,
                finish = "gloss" },
  }
end

return tow
