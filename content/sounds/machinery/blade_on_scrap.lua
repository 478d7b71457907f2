-- The blade meeting a piece of scrap: a dull clang of sheet steel with a ringing overtone, a crunch of grit and a
-- short scrape as the piece starts to slide.
return AudioClip {
  layers = {
    { length = 0.3, tone = { frequency = 95, sweep = -5, sweepTime = 0.3, volume = 0.5,
                            envelope = { attack = 0.002, decay = 0.3, sustain = 0, release = 0.05 } } },
    { length = 0.45, tone = { waveform = "Triangle", frequency = 620, vibrato = { rate = 7, depth = 0.3 },
                              volume = 0.12,
                              envelope = { attack = 0.002, decay = 0.45, sustain = 0, release = 0.05 } } },
    { length = 0.35, tone = { waveform = "Triangle", frequency = 1370, volume = 0.05,
                              envelope = { attack = 0.002, decay = 0.3, sustain = 0, release = 0.05 } } },
    { length = 0.08, tone = { waveform = "Noise", frequency = 3000, lowPass = 2200, volume = 0.3,
                              envelope = { attack = 0.002, decay = 0.1, sustain = 0, release = 0.04 } } },
    { start = 0.06, length = 0.3, tone = { waveform = "Noise", frequency = 4000, lowPass = 5000, highPass = 1500,
                                           volume = 0.08, tremolo = { rate = 30, depth = 0.6 },
                                           envelope = { attack = 0.03, decay = 0.25, sustain = 0, release = 0.05 } } },
  },
}
