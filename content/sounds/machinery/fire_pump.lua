-- The fire truck's pump and its water: the pump's steady drone under the rush of the stream leaving the nozzle. A
-- loop that fades in as the water comes on and out as it goes off.
return AudioClip {
  length = 2, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 58, tremolo = { rate = 24, depth = 0.2 }, lowPass = 380, volume = 0.18 } },
    { tone = { waveform = "Square", frequency = 116, pulseWidth = 0.3, lowPass = 260, volume = 0.08 } },
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 3, depth = 0.15 }, lowPass = 5200,
               highPass = 700, volume = 0.16 } },
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 11, depth = 0.3 }, lowPass = 1400,
               highPass = 300, volume = 0.07 } },
  },
}
