-- A load set down on the ground or on another load: a heavy low knock, a short rattle of chains and a puff of grit.
return AudioClip {
  layers = {
    { length = 0.25, tone = { frequency = 70, sweep = -6, sweepTime = 0.25, volume = 0.55,
                             envelope = { attack = 0.003, decay = 0.28, sustain = 0, release = 0.06 } } },
    { length = 0.12, tone = { waveform = "Square", frequency = 880, tremolo = { rate = 40, depth = 0.9 },
                              lowPass = 3200, volume = 0.06,
                              envelope = { attack = 0.01, decay = 0.14, sustain = 0, release = 0.05 } } },
    { length = 0.05, tone = { waveform = "Noise", frequency = 3000, lowPass = 1400, volume = 0.3,
                              envelope = { attack = 0.002, decay = 0.16, sustain = 0, release = 0.05 } } },
  },
}
