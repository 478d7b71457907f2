-- The winch paying out or hauling in the rope: a geared whirr over a motor's drone, with the drum's ticks.
return AudioClip {
  length = 1, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 131, tremolo = { rate = 30, depth = 0.5 }, lowPass = 1400,
               volume = 0.14 } },
    { tone = { waveform = "Square", frequency = 65, pulseWidth = 0.3, lowPass = 300, volume = 0.12 } },
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 12, depth = 0.8 }, lowPass = 5000,
               highPass = 1800, volume = 0.05 } },
  },
}
