-- Engine sounds. An engine is the tones of its idle, at idle speed; its idle loop, its start and its stop are all
-- made from them, so the three always sound like one engine. The game pitches the idle loop down at rest and up to
-- its own pitch with the throttle held (settings/vehicle_sound_settings).
local engines = {}

local function with(table, changes)
  local copy = {}
  for key, value in pairs(table) do copy[key] = value end
  for key, value in pairs(changes) do copy[key] = value end
  return copy
end

local carFiring = 28 -- Hz of the cylinders' beat at idle
engines.car = {
  idle = {
    { waveform = "Saw", frequency = 2 * carFiring, tremolo = { rate = carFiring, depth = 0.45 }, lowPass = 500,
      volume = 0.3 },
    { waveform = "Square", frequency = carFiring, pulseWidth = 0.3, lowPass = 260, volume = 0.28 },
    { frequency = 4 * carFiring, tremolo = { rate = carFiring, depth = 0.3 }, volume = 0.08 },
    { waveform = "Noise", frequency = 1800, tremolo = { rate = carFiring, depth = 0.8 }, lowPass = 1400,
      highPass = 250, volume = 0.12 },
  },
  crankRate = 9, -- Hz of the starter's strokes
  crankSeconds = 0.7,
  rev = 9, -- semitones it revs by as it catches
}

local truckFiring = 18
engines.truck = {
  idle = {
    { waveform = "Saw", frequency = 2 * truckFiring, tremolo = { rate = truckFiring, depth = 0.5 }, lowPass = 380,
      volume = 0.3 },
    { waveform = "Square", frequency = truckFiring, pulseWidth = 0.25, lowPass = 200, volume = 0.3 },
    { frequency = 4 * truckFiring, volume = 0.1 },
    { waveform = "Noise", frequency = 3500, tremolo = { waveform = "Square", rate = 2 * truckFiring, depth = 0.95 },
      lowPass = 3800, highPass = 900, volume = 0.14 },
    { frequency = 2100, volume = 0.015 }, -- the turbocharger
  },
  crankRate = 6,
  crankSeconds = 1.0,
  rev = 7,
  airBrake = true, -- hisses as it stops
}

-- The combine harvester: a slow, deep diesel with the threshing drum's hum over it and the clatter of the reel and
-- the cutting bar's knives, which the game pitches up with the engine while the wheel is held.
local harvesterFiring = 15
engines.harvester = {
  idle = {
    { waveform = "Saw", frequency = 2 * harvesterFiring, tremolo = { rate = harvesterFiring, depth = 0.55 },
      lowPass = 340, volume = 0.3 },
    { waveform = "Square", frequency = harvesterFiring, pulseWidth = 0.25, lowPass = 180, volume = 0.28 },
    { frequency = 110, vibrato = { rate = 0.7, depth = 0.05 }, volume = 0.06 }, -- the threshing drum
    { waveform = "Noise", frequency = 6000, tremolo = { waveform = "Square", rate = 12, depth = 0.9 }, lowPass = 5000,
      highPass = 1800, volume = 0.07 }, -- the knives
    { waveform = "Noise", frequency = 2000, tremolo = { rate = 4, depth = 0.6 }, lowPass = 1200, highPass = 300,
      volume = 0.08 }, -- the reel sweeping the stalks in
  },
  crankRate = 5,
  crankSeconds = 1.1,
  rev = 6,
}

-- The bulldozer: a big diesel at a slow, lumpy beat, with the clatter of its track links over the sprockets.
local dozerFiring = 14
engines.bulldozer = {
  idle = {
    { waveform = "Saw", frequency = 2 * dozerFiring, tremolo = { rate = dozerFiring, depth = 0.6 }, lowPass = 300,
      volume = 0.32 },
    { waveform = "Square", frequency = dozerFiring, pulseWidth = 0.2, lowPass = 170, volume = 0.32 },
    { frequency = 3 * dozerFiring, tremolo = { rate = dozerFiring / 2, depth = 0.4 }, volume = 0.1 },
    { waveform = "Noise", frequency = 3000, tremolo = { waveform = "Square", rate = 2 * dozerFiring, depth = 0.95 },
      lowPass = 3000, highPass = 700, volume = 0.12 },
    -- The tracks: a metallic tick at the links' rate.
    { waveform = "Square", frequency = 1300, tremolo = { waveform = "Square", rate = 8, depth = 0.97 }, lowPass = 2600,
      highPass = 900, volume = 0.035 },
  },
  crankRate = 5,
  crankSeconds = 1.1,
  rev = 6,
}

--- A seamless second of idling.
function engines.idle(engine)
  local layers = {}
  for _, tone in ipairs(engine.idle) do layers[#layers + 1] = { tone = tone } end
  return AudioClip { length = 1, loop = true, layers = layers }
end

local function addIdle(layers, engine, start, length, transpose, sweep, envelope)
  for _, tone in ipairs(engine.idle) do
    layers[#layers + 1] = {
      start = start, length = length,
      tone = with(tone, { transpose = transpose, sweep = sweep, sweepTime = length, envelope = envelope }),
    }
  end
end

--- The starter cranks, the engine catches, revs and settles into the idle that the idle loop carries on.
function engines.start(engine)
  local crankEnvelope = { attack = 0.02, release = 0.08 }
  local layers = {
    { length = engine.crankSeconds,
      tone = { waveform = "Saw", frequency = 140, lowPass = 900, envelope = crankEnvelope, volume = 0.14,
               tremolo = { waveform = "Square", rate = engine.crankRate, depth = 0.7 } } },
    { length = engine.crankSeconds,
      tone = { waveform = "Noise", frequency = 2500, lowPass = 2000, highPass = 300, envelope = crankEnvelope,
               volume = 0.12, tremolo = { waveform = "Square", rate = engine.crankRate, depth = 0.9 } } },
  }
  local caught = engine.crankSeconds - 0.1
  local crossfade = { attack = 0.05, release = 0.1 }
  addIdle(layers, engine, caught, 0.35, 0, engine.rev, { attack = 0.03, release = 0.1 })
  addIdle(layers, engine, caught + 0.35, 0.5, engine.rev, -engine.rev, crossfade)
  addIdle(layers, engine, caught + 0.85, 0.45, 0, 0, crossfade)
  return AudioClip { layers = layers }
end

--- The idle winds down and the engine knocks to a stop.
function engines.stop(engine)
  local layers = {}
  addIdle(layers, engine, 0, 0.9, 0, -10, { attack = 0.005, decay = 0.9, sustain = 0, release = 0.05 })
  layers[#layers + 1] = {
    start = 0.75, length = 0.05,
    tone = { frequency = 70, sweep = -12, envelope = { attack = 0.002, decay = 0.15, sustain = 0 }, volume = 0.25 },
  }
  if engine.airBrake then
    layers[#layers + 1] = {
      start = 1.0, length = 0.3,
      tone = { waveform = "Noise", frequency = 44100, lowPass = 9000, highPass = 2500,
               envelope = { attack = 0.01, release = 0.5 }, volume = 0.16 },
    }
  end
  return AudioClip { layers = layers }
end

return engines
