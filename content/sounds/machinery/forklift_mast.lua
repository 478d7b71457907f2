-- The forklift's mast while the fork rises or sinks: an electric pump's whine over a hydraulic hiss and the soft
-- clatter of the chains running over their rollers. A loop, played while a fork button is held.
return AudioClip {
  length = 2, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 118, tremolo = { rate = 24, depth = 0.2 }, lowPass = 700,
               volume = 0.16 } },
    { tone = { frequency = 472, vibrato = { rate = 0.7, depth = 0.04 }, volume = 0.05 } },
    { tone = { waveform = "Noise", frequency = 44100, lowPass = 4200, highPass = 1500, volume = 0.05 } },
    { tone = { waveform = "Square", frequency = 9, pulseWidth = 0.15, lowPass = 2400, volume = 0.04 } },
  },
}
