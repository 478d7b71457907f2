-- A point arriving: a tiny high blip that rises.
return AudioClip {
  layers = {
    { length = 0.02, tone = { frequency = 1568, sweep = 5, sweepTime = 0.03, volume = 0.25,
                              envelope = { attack = 0.001, decay = 0.05, sustain = 0, release = 0.03 } } },
    { length = 0.02, tone = { frequency = 3136, volume = 0.05,
                              envelope = { attack = 0.001, decay = 0.03, sustain = 0, release = 0.02 } } },
  },
}
