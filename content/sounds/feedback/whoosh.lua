-- Something flying off: a breath of noise that rises and brightens, then fades.
return AudioClip {
  layers = {
    { length = 0.22, tone = { waveform = "Noise", frequency = 2500, sweep = 24, lowPass = 6000, highPass = 500,
                              volume = 0.3,
                              envelope = { attack = 0.12, decay = 0.1, sustain = 0.5, release = 0.12 } } },
    { length = 0.22, tone = { waveform = "Sine", frequency = 500, sweep = 12, volume = 0.04,
                              envelope = { attack = 0.12, decay = 0.1, sustain = 0.5, release = 0.12 } } },
  },
}
