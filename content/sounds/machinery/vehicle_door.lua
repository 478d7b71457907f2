-- A passenger door working: the pneumatic hiss of its rams, then the soft thud of its rubber edges meeting.
return AudioClip {
  length = 0.6,
  layers = {
    { length = 0.4, tone = { waveform = "Noise", frequency = 44100, lowPass = 5200, highPass = 1400, volume = 0.12,
                             envelope = { attack = 0.02, decay = 0.36, sustain = 0, release = 0.04 } } },
    { start = 0.36, length = 0.2, tone = { frequency = 96, sweep = -30, sweepTime = 0.15, volume = 0.35,
                                           envelope = { attack = 0.003, decay = 0.18, sustain = 0 } } },
    { start = 0.36, length = 0.08, tone = { waveform = "Noise", frequency = 44100, lowPass = 1500, volume = 0.08,
                                            envelope = { attack = 0.002, decay = 0.07, sustain = 0 } } },
  },
}
