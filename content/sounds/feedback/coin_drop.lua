-- A Gear dropping into the machine's slot: a bright metal tick, then the clink as it lands inside.
return AudioClip {
  layers = {
    { length = 0.03, tone = { waveform = "Triangle", frequency = 2400, volume = 0.3,
                              envelope = { attack = 0.001, decay = 0.03, sustain = 0, release = 0.01 } } },
    { start = 0.07, length = 0.12, tone = { waveform = "Sine", frequency = 1760, vibrato = { rate = 30, depth = 0.02 },
                                            volume = 0.25,
                                            envelope = { attack = 0.002, decay = 0.1, sustain = 0, release = 0.05 } } },
    { start = 0.07, length = 0.1, tone = { waveform = "Sine", frequency = 2637, volume = 0.12,
                                           envelope = { attack = 0.002, decay = 0.08, sustain = 0, release = 0.04 } } },
  },
}
