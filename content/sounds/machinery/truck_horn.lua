-- A truck's air horn: two low, brassy notes a fifth apart.
return AudioClip {
  length = 1, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 220, lowPass = 1400, volume = 0.32 } },
    { tone = { waveform = "Saw", frequency = 330, lowPass = 1600, volume = 0.25 } },
    { tone = { waveform = "Square", frequency = 110, lowPass = 500, volume = 0.12 } },
  },
}
