-- A car carrier's ramps moving out or in: an electric-hydraulic drive that spins up, runs under the sliding steel
-- with a rolling clatter, rises a little as the ramps tip, and stops with a clunk as they come to rest.
return AudioClip {
  layers = {
    { length = 2.0, tone = { waveform = "Saw", frequency = 82, sweep = 3, sweepTime = 2.0,
                             tremolo = { rate = 20, depth = 0.3 }, lowPass = 620, volume = 0.2,
                             envelope = { attack = 0.25, decay = 0.1, sustain = 0.9, release = 0.2 } } },
    { length = 2.0, tone = { waveform = "Square", frequency = 41, pulseWidth = 0.4, lowPass = 220, volume = 0.14,
                             envelope = { attack = 0.3, release = 0.2 } } },
    { length = 2.0, tone = { frequency = 330, sweep = 4, sweepTime = 2.0, vibrato = { rate = 0.7, depth = 0.08 },
                             volume = 0.035, envelope = { attack = 0.4, release = 0.25 } } },
    { length = 1.3, tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 11, depth = 0.7 },
                             lowPass = 2600, highPass = 700, volume = 0.05,
                             envelope = { attack = 0.2, release = 0.15 } } },
    { start = 2.0, length = 0.2, tone = { frequency = 65, sweep = -7, sweepTime = 0.2, volume = 0.45,
                                          envelope = { attack = 0.003, decay = 0.22, sustain = 0, release = 0.05 } } },
    { start = 2.0, length = 0.05, tone = { waveform = "Noise", frequency = 3000, lowPass = 1800, volume = 0.2,
                                           envelope = { attack = 0.002, decay = 0.12, sustain = 0, release = 0.04 } } },
  },
}
