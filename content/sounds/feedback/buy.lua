-- Something bought: the clack of a till and two bright notes of the bell.
local music = require "music"

return AudioClip {
  layers = {
    { length = 0.01, tone = { waveform = "Noise", frequency = 8000, lowPass = 6000, highPass = 1500, volume = 0.3,
                              envelope = { attack = 0.001, decay = 0.04, sustain = 0, release = 0.02 } } },
  },
  sequences = {
    { instrument = music.bell, tempo = 360, start = 0.05, notes = music.melody("E7/2 A7*3") },
  },
}
