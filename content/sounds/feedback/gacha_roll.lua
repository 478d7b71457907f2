-- The capsule machine winding up to open: a quickening rattle under a rising tone.
return AudioClip {
  layers = {
    { length = 0.75, tone = { waveform = "Noise", frequency = 5000, lowPass = 6000, highPass = 1500, volume = 0.16,
                              tremolo = { waveform = "Square", rate = 16, depth = 0.9 },
                              envelope = { attack = 0.05, decay = 0, sustain = 1, release = 0.1 } } },
    { length = 0.75, tone = { waveform = "Triangle", frequency = 330, sweep = 12, volume = 0.14,
                              envelope = { attack = 0.2, decay = 0, sustain = 1, release = 0.1 } } },
  },
}
