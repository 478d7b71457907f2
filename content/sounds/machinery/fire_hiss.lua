-- A fire put out: the hiss of water on hot embers, loud at first and dying away over a second and a half.
return AudioClip {
  layers = {
    { length = 1.5, tone = { waveform = "Noise", frequency = 44100, highPass = 2500, lowPass = 9000, volume = 0.4,
                             envelope = { attack = 0.02, decay = 1.4, sustain = 0, release = 0.1 } } },
    { length = 0.8, tone = { waveform = "Noise", frequency = 44100, lowPass = 900, volume = 0.15,
                             envelope = { attack = 0.01, decay = 0.7, sustain = 0, release = 0.1 } } },
  },
}
