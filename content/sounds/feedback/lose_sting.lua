-- A level lost: three falling steps and a long wavering low note.
local music = require "music"

local held = { attack = 0.02, decay = 0.1, sustain = 0.8, release = 0.15 }
local fading = { attack = 0.02, decay = 0.1, sustain = 0.8, release = 0.4 }
local wobble = { rate = 6, depth = 0.3 }

return AudioClip {
  sequences = {
    { tempo = 133,
      instrument = {
        { waveform = "Saw", lowPass = 1100, envelope = held, volume = 0.26 },
        { waveform = "Square", transpose = -12, lowPass = 600, envelope = held, volume = 0.13 },
      },
      notes = music.melody("G4*0.9 -/10 F#4*0.9 -/10 F4*0.9") },
    { tempo = 133,
      instrument = {
        { waveform = "Saw", lowPass = 1100, envelope = fading, vibrato = wobble, sweep = -1, sweepTime = 1.2,
          volume = 0.26 },
        { waveform = "Square", transpose = -12, lowPass = 600, envelope = fading, vibrato = wobble, sweep = -1,
          sweepTime = 1.2, volume = 0.13 },
      },
      notes = { { beat = 3, beats = 2, pitches = { music.note("E4") } } } },
  },
}
