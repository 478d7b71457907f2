-- A star: one ringing bell note with a shimmer above it; later stars play it higher.
local music = require "music"

local ring = { attack = 0.002, decay = 0.6, sustain = 0.1, release = 0.4 }

return AudioClip {
  sequences = {
    { tempo = 120,
      instrument = {
        { envelope = ring, volume = 0.25 },
        { transpose = 12, envelope = { attack = 0.002, decay = 0.25, sustain = 0, release = 0.2 }, volume = 0.06 },
        { waveform = "Triangle", transpose = 19, vibrato = { rate = 7, depth = 0.1 }, envelope = ring, volume = 0.04 },
      },
      notes = music.melody("G6*1.5") },
  },
}
