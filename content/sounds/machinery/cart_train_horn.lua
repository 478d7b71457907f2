-- The cart train's horn: a bright two-note whistle, a major third apart, with a little warble, held as a loop.
local warble = { rate = 6, depth = 0.08 }
return AudioClip {
  length = 1, loop = true,
  layers = {
    { tone = { waveform = "Triangle", frequency = 660, lowPass = 3200, volume = 0.3, vibrato = warble } },
    { tone = { waveform = "Triangle", frequency = 831, lowPass = 3400, volume = 0.24, vibrato = warble } },
    { tone = { waveform = "Noise", frequency = 1, lowPass = 2600, highPass = 900, volume = 0.04 } },
  },
}
