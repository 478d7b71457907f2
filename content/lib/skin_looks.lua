-- The skins the player may buy, by vehicle: each a repaint with its own livery, never a maker's badge. Each look
-- gives its body builder its colours and `details()`, the shapes of its livery (skin_details); the models are
-- models/vehicles/<vehicle>_<look>, their pictures models/vehicles/icons/<vehicle>_<look>. The numbers are where the
-- panels sit on each body (vehicle_bodies/).
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local d = require "skin_details"

local looks = {}

-- Police cars: a saloon's flank is at x 0.915, its doors between z -1.0 and 1.0, its sill at 0.45 and belt at 0.93.
looks.policeFuture = {
  paint = "1F2B4D", accent = "35E0FF", plain = true,
  details = function()
    return {
      d.band { x = 0.915, y = 0.5, height = 0.07, from = -1.9, to = 1.95, color = "35E0FF" },
      d.band { x = 0.915, y = 0.84, height = 0.03, from = -1.6, to = 1.9, color = "35E0FF" },
      d.chevrons { at = { 0.92, 0.66, 0.95 }, count = 4, size = 0.22, spacing = 0.24, color = "35E0FF" },
      d.star { at = { 0.92, 0.68, -0.45 }, size = 0.12, color = palette.white },
      d.top { center = { 0, 1.605, -0.35 }, size = { 0.5, 0.02, 1.1 }, color = "35E0FF" },
      d.top { center = { 0, 0.93, 1.45 }, pitch = 5, size = { 0.14, 0.02, 1.0 }, color = "35E0FF" },
    }
  end,
}
looks.policeClassic = {
  paint = palette.ink, accent = palette.white, plain = true,
  details = function()
    return {
      -- White doors and roof over a black car, a gold star on each front door.
      d.band { x = 0.912, y = 0.66, height = 0.5, from = -1.0, to = 0.95, color = palette.white, finish = "matte" },
      d.top { center = { 0, 1.6, -0.35 }, size = { 1.3, 0.02, 1.3 }, color = palette.white, finish = "matte" },
      d.star { at = { 0.925, 0.72, 0.35 }, size = 0.15, color = palette.yellow },
      d.band { x = 0.918, y = 0.45, height = 0.03, from = -1.95, to = 1.95, color = palette.chrome },
    }
  end,
}

-- Fire trucks: the flank at x 1.205, the cab's doors between z 1.0 and 2.6 below its belt at 1.56.
looks.fireTruckFuture = {
  paint = "D8E84A", roof = palette.slate, accent = palette.orange,
  details = function()
    local rear = {}
    -- Red and yellow hazard stripes across the tail.
    for i = -3, 3 do
      rear[#rear + 1] = parts.box { center = { 0, 0, 0 }, position = { i * 0.32, 1.55, -3.36 },
                                    rotation = { 0, 0, 40 }, size = { 0.14, 1.1, 0.02 },
                                    color = i % 2 == 0 and palette.red or palette.yellow, finish = "gloss" }
    end
    return {
      d.band { x = 1.205, y = 0.62, height = 0.12, from = -3.3, to = 0.9, color = palette.orange },
      d.chevrons { at = { 1.21, 1.1, 2.45 }, count = 3, size = 0.36, spacing = 0.34, color = palette.orange },
      d.bolt { at = { 1.21, 1.0, 1.35 }, size = 0.5, color = palette.slate },
      placing.place({}, rear),
    }
  end,
}
looks.fireTruckHeritage = {
  paint = "A3182A", roof = palette.cream, accent = palette.yellow,
  details = function()
    return {
      -- Gold pinstripes along the body and a crest on the doors.
      d.band { x = 1.205, y = 1.5, height = 0.025, from = -3.3, to = 3.1, color = palette.yellow },
      d.band { x = 1.205, y = 0.58, height = 0.025, from = -3.3, to = 3.1, color = palette.yellow },
      d.decal { at = { 1.21, 1.05, 1.8 }, color = palette.yellow, points = {
        { 0, 0.3 }, { 0.22, 0.2 }, { 0.22, -0.05 }, { 0, -0.3 }, { -0.22, -0.05 }, { -0.22, 0.2 } } },
      d.decal { at = { 1.215, 1.05, 1.8 }, color = "A3182A", points = {
        { 0, 0.2 }, { 0.14, 0.13 }, { 0.14, -0.03 }, { 0, -0.2 }, { -0.14, -0.03 }, { -0.14, 0.13 } } },
      d.star { at = { 1.22, 1.06, 1.8 }, size = 0.09, color = palette.yellow },
    }
  end,
}

-- Taxis: the same saloon as the police car.
looks.taxiFuture = {
  paint = palette.white, accent = palette.teal, plain = true,
  details = function()
    return {
      d.band { x = 0.912, y = 0.47, height = 0.2, from = -1.95, to = 1.95, color = palette.teal, finish = "matte" },
      d.bolt { at = { 0.92, 0.72, 0.0 }, size = 0.36, color = palette.teal },
      d.band { x = 0.916, y = 0.86, height = 0.03, from = -1.5, to = 1.9, color = palette.teal },
      d.top { center = { 0, 1.6, -0.35 }, size = { 0.3, 0.02, 1.3 }, color = palette.teal },
    }
  end,
}
looks.taxiClassic = {
  paint = "23262F", accent = palette.yellow, plain = true,
  details = function()
    return {
      -- A black cab with maroon doors, gold pinstripes and a white-walled look at the sills.
      d.band { x = 0.912, y = 0.66, height = 0.46, from = -0.95, to = 0.9, color = "7A1E34", finish = "gloss" },
      d.band { x = 0.916, y = 0.9, height = 0.025, from = -1.95, to = 1.95, color = palette.yellow },
      d.band { x = 0.916, y = 0.42, height = 0.025, from = -1.95, to = 1.95, color = palette.yellow },
      d.band { x = 0.914, y = 0.34, height = 0.06, from = -1.9, to = 1.9, color = palette.white, finish = "matte" },
    }
  end,
}

-- Tractor units: the cab's flank at x 1.13 between z -0.6 and 1.35, the bonnet's at 0.81 ahead of it.
looks.euroTruckFuture = {
  paint = "C9D3E6", accent = palette.blue,
  details = function()
    return {
      d.decal { at = { 1.135, 1.1, 0.35 }, color = palette.blue, points = {
        { 1.0, 0.25 }, { -0.95, 0.55 }, { -0.95, 0.3 }, { 0.6, 0.05 }, { -0.95, -0.2 }, { -0.95, -0.45 } } },
      d.decal { at = { 1.14, 1.1, 0.2 }, color = palette.sky, points = {
        { 0.5, 0.12 }, { -0.8, 0.3 }, { -0.8, 0.18 }, { 0.2, 0.04 }, { -0.8, -0.12 }, { -0.8, -0.24 } } },
      d.band { x = 0.82, y = 1.0, height = 0.06, from = 1.3, to = 2.7, color = palette.blue },
    }
  end,
}
looks.euroTruckBlueFlame = {
  paint = "1E5BD8", accent = palette.yellow,
  details = function()
    return {
      d.flames { at = { 0.82, 1.2, 2.7 }, length = 1.3, height = 0.7, color = palette.red },
      d.flames { at = { 0.825, 1.2, 2.6 }, length = 0.95, height = 0.42, color = palette.orange },
      d.flames { at = { 0.83, 1.2, 2.5 }, length = 0.6, height = 0.2, color = palette.yellow },
      d.flames { at = { 1.135, 1.05, 1.3 }, length = 1.6, height = 0.7, color = palette.red },
      d.flames { at = { 1.14, 1.05, 1.2 }, length = 1.1, height = 0.4, color = palette.orange },
    }
  end,
}

-- Pickups: the flank at x 0.92, the bed between z -2.1 and -0.6 above 0.9, the cab's doors ahead of it.
looks.pickupFuture = {
  paint = "E3BD78", accent = palette.orange,
  details = function()
    local blots = {}
    local spots = { { 1.4, 0.6, 1 }, { 0.55, 0.85, 2 }, { -0.25, 0.55, 3 }, { -1.0, 0.95, 4 }, { -1.7, 0.6, 5 },
                    { 0.1, 0.95, 6 } }
    for i, at in ipairs(spots) do
      blots[#blots + 1] = d.patch { at = { 0.925, at[2], at[1] }, size = 0.42, seed = at[3],
                                    color = i % 2 == 0 and "8A6A3C" or "B48E52" }
    end
    blots[#blots + 1] = d.band { x = 0.93, y = 0.42, height = 0.05, from = -2.05, to = 1.95, color = palette.orange }
    return blots
  end,
}
looks.pickupClassic = {
  paint = "8FC6E8", accent = palette.white,
  details = function()
    return {
      -- A two-tone farm pickup: a white lower half, a wooden rail on the bed and a chrome strip between.
      d.band { x = 0.925, y = 0.55, height = 0.34, from = -2.05, to = 1.95, color = palette.white, finish = "matte" },
      d.band { x = 0.93, y = 0.73, height = 0.03, from = -2.05, to = 1.95, color = palette.chrome },
      placing.both(function()
        return parts.box { center = { 0.86, 1.27, -1.35 }, size = { 0.1, 0.08, 1.4 }, color = palette.wood,
                           finish = "matte" }
      end),
    }
  end,
}

return looks
