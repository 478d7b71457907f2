-- A button that goes back: a softer tick that falls a fourth.
return AudioClip {
  layers = {
    { length = 0.006, tone = { waveform = "Triangle", frequency = 900, sweep = -5, sweepTime = 0.04, volume = 0.45,
                               envelope = { attack = 0.0005, decay = 0.05, sustain = 0, release = 0.015 } } },
    { length = 0.002, tone = { waveform = "Noise", frequency = 44100, highPass = 3000, volume = 0.1,
                               envelope = { attack = 0.0002, decay = 0.006, sustain = 0, release = 0.003 } } },
  },
}
