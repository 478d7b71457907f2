-- A button's click: a short falling tick.
return AudioClip {
  layers = {
    { length = 0.005, tone = { frequency = 2000, sweep = -7, sweepTime = 0.02, volume = 0.45,
                               envelope = { attack = 0.0005, decay = 0.025, sustain = 0, release = 0.01 } } },
    { length = 0.002, tone = { waveform = "Noise", frequency = 44100, highPass = 4000, volume = 0.15,
                               envelope = { attack = 0.0002, decay = 0.006, sustain = 0, release = 0.003 } } },
  },
}
