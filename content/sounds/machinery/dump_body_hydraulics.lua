-- The pump of a dump body while it tips or lowers: a loop of motor, pump pulses, whine and hiss.
return AudioClip {
  length = 2, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 98, tremolo = { rate = 24, depth = 0.35 }, lowPass = 700,
               volume = 0.18 } },
    { tone = { waveform = "Square", frequency = 49, pulseWidth = 0.4, lowPass = 240, volume = 0.18 } },
    { tone = { frequency = 392, vibrato = { rate = 0.5, depth = 0.1 }, volume = 0.05 } },
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 3, depth = 0.4 }, lowPass = 7000,
               highPass = 2500, volume = 0.06 } },
  },
}
