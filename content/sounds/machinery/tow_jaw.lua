-- The tow truck's jaws closing round a car's wheels, or opening off them: the rams' rising hydraulic whine, then a
-- dull double clunk as the cradles meet the tyres.
return AudioClip {
  layers = {
    { length = 0.32, tone = { waveform = "Saw", frequency = 180, sweep = 140, sweepTime = 0.3, lowPass = 900,
                              volume = 0.1, envelope = { attack = 0.03, decay = 0.3, sustain = 0, release = 0.04 } } },
    { length = 0.3, tone = { waveform = "Noise", frequency = 5000, lowPass = 2000, volume = 0.08,
                             envelope = { attack = 0.05, decay = 0.25, sustain = 0, release = 0.05 } } },
    { length = 0.12, start = 0.3, tone = { waveform = "Square", frequency = 150, sweep = -70, sweepTime = 0.1,
                                           lowPass = 700, volume = 0.28,
                                           envelope = { attack = 0.002, decay = 0.12, sustain = 0, release = 0.04 } } },
    { length = 0.1, start = 0.38, tone = { waveform = "Square", frequency = 120, sweep = -50, sweepTime = 0.08,
                                           lowPass = 600, volume = 0.14,
                                           envelope = { attack = 0.002, decay = 0.1, sustain = 0, release = 0.04 } } },
  },
}
