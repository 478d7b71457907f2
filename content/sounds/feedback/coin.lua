-- A coin collected: two bright notes, the second ringing on.
local music = require "music"

local ring = { attack = 0.002, decay = 0.35, sustain = 0.25, release = 0.15 }

return AudioClip {
  sequences = {
    { tempo = 600,
      instrument = {
        { waveform = "Square", lowPass = 7000, envelope = ring, volume = 0.16 },
        { transpose = 12, envelope = ring, volume = 0.08 },
      },
      notes = {
        { beat = 0, beats = 0.8, pitches = { music.note("B5") } },
        { beat = 0.8, beats = 3, pitches = { music.note("E6") } },
      } },
  },
}
