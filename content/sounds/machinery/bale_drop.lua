-- A round bale tumbling out of the harvester's door: the door's clank, then a soft, heavy thump in the stubble and a
-- rustle of straw.
return AudioClip {
  length = 1.0,
  layers = {
    { length = 0.12, tone = { waveform = "Square", frequency = 320, sweep = -5, sweepTime = 0.1, lowPass = 1800,
                              envelope = { attack = 0.002, decay = 0.1, sustain = 0 }, volume = 0.12 } },
    { start = 0.35, length = 0.35, tone = { frequency = 68, sweep = -9, sweepTime = 0.3,
                                             envelope = { attack = 0.004, decay = 0.3, sustain = 0 }, volume = 0.5 } },
    { start = 0.35, length = 0.6, tone = { waveform = "Noise", frequency = 44100, lowPass = 3000, highPass = 400,
                                            envelope = { attack = 0.01, decay = 0.5, sustain = 0 }, volume = 0.14 } },
  },
}
