-- A grapple closing on a load: a short hydraulic hiss, then the steel jaws' clank as they bite.
return AudioClip {
  layers = {
    { length = 0.18, tone = { waveform = "Noise", frequency = 5000, lowPass = 2600, volume = 0.18,
                              envelope = { attack = 0.02, decay = 0.16, sustain = 0, release = 0.04 } } },
    { length = 0.1, start = 0.16, tone = { waveform = "Square", frequency = 420, sweep = -180, sweepTime = 0.08,
                                           lowPass = 2400, volume = 0.16,
                                           envelope = { attack = 0.002, decay = 0.12, sustain = 0, release = 0.04 } } },
    { length = 0.06, start = 0.16, tone = { frequency = 1250, volume = 0.08,
                                            envelope = { attack = 0.001, decay = 0.2, sustain = 0, release = 0.05 } } },
  },
}
