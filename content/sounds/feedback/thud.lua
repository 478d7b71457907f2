-- A soft body hit: a dull low knock with a breath of noise.
return AudioClip {
  layers = {
    { length = 0.06, tone = { frequency = 90, sweep = -9, sweepTime = 0.18, volume = 0.5,
                              envelope = { attack = 0.002, decay = 0.18, sustain = 0, release = 0.04 } } },
    { length = 0.03, tone = { waveform = "Noise", frequency = 3000, lowPass = 900, volume = 0.3,
                              envelope = { attack = 0.002, decay = 0.09, sustain = 0, release = 0.04 } } },
  },
}
