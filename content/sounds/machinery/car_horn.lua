-- A car's horn: two reedy notes a major third apart, held as long as the button is.
return AudioClip {
  length = 1, loop = true,
  layers = {
    { tone = { waveform = "Square", frequency = 420, lowPass = 2200, volume = 0.3 } },
    { tone = { waveform = "Square", frequency = 528, lowPass = 2200, volume = 0.25 } },
    { tone = { waveform = "Saw", frequency = 840, lowPass = 3000, volume = 0.08 } },
  },
}
