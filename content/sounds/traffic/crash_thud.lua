-- A car hit in the traffic: a dull thump of low noise with a short metallic knock on top.
return AudioClip {
  length = 0.5,
  layers = {
    { length = 0.4, tone = { waveform = "Noise", frequency = 100, lowPass = 300, volume = 0.5,
                             envelope = { attack = 0.002, decay = 0.35, sustain = 0 } } },
    { length = 0.25, tone = { frequency = 70, sweep = -12, sweepTime = 0.2, volume = 0.4,
                              envelope = { attack = 0.002, decay = 0.22, sustain = 0 } } },
    { length = 0.12, tone = { waveform = "Square", frequency = 620, lowPass = 1800, volume = 0.06,
                              envelope = { attack = 0.001, decay = 0.1, sustain = 0 } } },
  },
}
