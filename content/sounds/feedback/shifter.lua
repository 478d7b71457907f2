-- The gear lever dropping into its gate: a short mechanical clunk.
return AudioClip {
  layers = {
    { length = 0.01, tone = { waveform = "Square", frequency = 140, sweep = -5, sweepTime = 0.06, lowPass = 900,
                              volume = 0.3,
                              envelope = { attack = 0.001, decay = 0.06, sustain = 0, release = 0.02 } } },
    { length = 0.008, tone = { waveform = "Noise", frequency = 6000, lowPass = 3500, highPass = 600, volume = 0.25,
                               envelope = { attack = 0.0005, decay = 0.03, sustain = 0, release = 0.015 } } },
    { start = 0.045, length = 0.006, tone = { waveform = "Noise", frequency = 9000, lowPass = 5000, highPass = 1500,
                                              volume = 0.12, envelope = { attack = 0.0005, decay = 0.02,
                                                                          sustain = 0, release = 0.01 } } },
  },
}
