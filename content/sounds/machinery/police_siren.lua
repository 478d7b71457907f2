-- A police siren's wail, rising and falling over four seconds.
local wail = { rate = 0.25, depth = 7 }

return AudioClip {
  length = 4, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 950, vibrato = wail, lowPass = 3000, volume = 0.45 } },
    { tone = { waveform = "Triangle", frequency = 950, vibrato = wail, volume = 0.3 } },
  },
}
