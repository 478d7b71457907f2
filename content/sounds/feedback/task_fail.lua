-- A task failed: two soft falling notes, muted, without the weight of the lost level.
local music = require "music"

local muted = { attack = 0.01, decay = 0.3, sustain = 0.3, release = 0.2 }

return AudioClip {
  sequences = {
    { tempo = 160,
      instrument = {
        { waveform = "Triangle", envelope = muted, volume = 0.3 },
        { waveform = "Square", pulseWidth = 0.3, lowPass = 900, envelope = muted, volume = 0.08 },
      },
      notes = music.melody("E4 C4*1.5") },
  },
}
