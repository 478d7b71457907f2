-- A train's horn: two reedy notes a minor third apart, held and then let go.
return AudioClip {
  length = 1.6,
  layers = {
    { length = 1.5, tone = { waveform = "Saw", frequency = 311, lowPass = 1400, volume = 0.16,
                             envelope = { attack = 0.05, decay = 0.1, sustain = 0.85, release = 0.25 } } },
    { length = 1.5, tone = { waveform = "Saw", frequency = 370, lowPass = 1400, volume = 0.14,
                             envelope = { attack = 0.05, decay = 0.1, sustain = 0.85, release = 0.25 } } },
  },
}
