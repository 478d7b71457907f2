-- A hitch locking: a metallic clank with two ringing partials.
return AudioClip {
  layers = {
    { length = 0.01, tone = { waveform = "Noise", frequency = 12000, lowPass = 7000, highPass = 1200, volume = 0.3,
                              envelope = { attack = 0.0005, decay = 0.04, sustain = 0, release = 0.02 } } },
    { length = 0.02, tone = { frequency = 1180, envelope = { attack = 0.001, decay = 0.3, sustain = 0, release = 0.1 },
                              volume = 0.14 } },
    { length = 0.02, tone = { frequency = 1734, envelope = { attack = 0.001, decay = 0.2, sustain = 0, release = 0.08 },
                              volume = 0.09 } },
    { length = 0.01, tone = { waveform = "Square", frequency = 180, lowPass = 1200, volume = 0.15,
                              envelope = { attack = 0.001, decay = 0.05, sustain = 0, release = 0.02 } } },
  },
}
