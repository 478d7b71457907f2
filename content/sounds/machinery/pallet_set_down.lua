-- A pallet set down in its slot: the wooden knock of its runners meeting the floor, a creak of boards settling and
-- a short scuff.
return AudioClip {
  layers = {
    { length = 0.18, tone = { frequency = 140, sweep = -40, sweepTime = 0.18, volume = 0.45,
                             envelope = { attack = 0.002, decay = 0.2, sustain = 0, release = 0.05 } } },
    { length = 0.1, start = 0.02, tone = { waveform = "Triangle", frequency = 620, sweep = 120, sweepTime = 0.1,
                                           lowPass = 1800, volume = 0.07,
                                           envelope = { attack = 0.01, decay = 0.12, sustain = 0, release = 0.04 } } },
    { length = 0.08, tone = { waveform = "Noise", frequency = 3000, lowPass = 2200, volume = 0.22,
                              envelope = { attack = 0.002, decay = 0.1, sustain = 0, release = 0.04 } } },
  },
}
