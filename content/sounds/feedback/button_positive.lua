-- A button that goes on: a tick that rises a fifth.
return AudioClip {
  layers = {
    { length = 0.006, tone = { frequency = 1300, sweep = 7, sweepTime = 0.03, volume = 0.4,
                               envelope = { attack = 0.0005, decay = 0.04, sustain = 0, release = 0.015 } } },
    { length = 0.002, tone = { waveform = "Noise", frequency = 44100, highPass = 4000, volume = 0.12,
                               envelope = { attack = 0.0002, decay = 0.006, sustain = 0, release = 0.003 } } },
  },
}
