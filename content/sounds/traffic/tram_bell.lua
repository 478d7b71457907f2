-- A tram's bell: a quick ding-ding.
return AudioClip {
  length = 0.7,
  layers = {
    { length = 0.3,
      tone = { frequency = 2093, volume = 0.24, envelope = { attack = 0.002, decay = 0.28, sustain = 0 } } },
    { start = 0.18, length = 0.5,
      tone = { frequency = 2093, volume = 0.24, envelope = { attack = 0.002, decay = 0.45, sustain = 0 } } },
  },
}
