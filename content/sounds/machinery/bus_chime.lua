-- The bus's stop chime: two clear bell notes, high then low, a fifth apart, ringing out.
return AudioClip {
  length = 1.1,
  layers = {
    { length = 0.6,
      tone = { frequency = 1318, volume = 0.22, envelope = { attack = 0.004, decay = 0.55, sustain = 0 } } },
    { length = 0.6,
      tone = { frequency = 2636, volume = 0.05, envelope = { attack = 0.004, decay = 0.3, sustain = 0 } } },
    { start = 0.32, length = 0.75,
      tone = { frequency = 879, volume = 0.24, envelope = { attack = 0.004, decay = 0.7, sustain = 0 } } },
    { start = 0.32, length = 0.75,
      tone = { frequency = 1758, volume = 0.05, envelope = { attack = 0.004, decay = 0.4, sustain = 0 } } },
  },
}
