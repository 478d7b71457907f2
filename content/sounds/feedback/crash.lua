-- A crash of the player's vehicle: a low thump under a short burst of crunching noise and a rattle.
return AudioClip {
  layers = {
    { length = 0.02, tone = { frequency = 120, sweep = -14, sweepTime = 0.25, volume = 0.5,
                              envelope = { attack = 0.001, decay = 0.25, sustain = 0, release = 0.05 } } },
    { length = 0.05, tone = { waveform = "Noise", frequency = 9000, lowPass = 2500, volume = 0.45,
                              envelope = { attack = 0.001, decay = 0.18, sustain = 0, release = 0.08 } } },
    { start = 0.04, length = 0.1, tone = { waveform = "Noise", frequency = 2200, lowPass = 5000, highPass = 800,
                                           tremolo = { waveform = "Square", rate = 28, depth = 0.8 }, volume = 0.2,
                                           envelope = { attack = 0.005, decay = 0.2, sustain = 0, release = 0.1 } } },
  },
}
