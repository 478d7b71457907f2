-- A waiting car's horn: a short nasal double toot.
return AudioClip {
  length = 0.55,
  layers = {
    { length = 0.18, tone = { waveform = "Square", frequency = 415, lowPass = 2200, volume = 0.26,
                              envelope = { attack = 0.005, release = 0.02 } } },
    { start = 0.26, length = 0.26, tone = { waveform = "Square", frequency = 415, lowPass = 2200, volume = 0.26,
                                            envelope = { attack = 0.005, release = 0.03 } } },
  },
}
