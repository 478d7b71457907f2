-- A capsule opening: a round pop that leaps up, with a small click of air.
return AudioClip {
  layers = {
    { length = 0.04, tone = { frequency = 320, sweep = 19, sweepTime = 0.06, volume = 0.45,
                              envelope = { attack = 0.001, decay = 0.1, sustain = 0, release = 0.04 } } },
    { length = 0.004, tone = { waveform = "Noise", frequency = 20000, highPass = 3000, volume = 0.15,
                               envelope = { attack = 0.0005, decay = 0.01, sustain = 0, release = 0.005 } } },
  },
}
