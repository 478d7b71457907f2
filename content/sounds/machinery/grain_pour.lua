-- Grain pouring from the harvester's tube into a trailer: a loop of rushing, rattling kernels over the auger's hum.
return AudioClip {
  length = 2, loop = true,
  layers = {
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 7, depth = 0.25 }, lowPass = 6000,
               highPass = 1500, volume = 0.16 } },
    { tone = { waveform = "Noise", frequency = 9000, tremolo = { waveform = "Square", rate = 31, depth = 0.5 },
               lowPass = 9000, highPass = 4000, volume = 0.05 } },
    { tone = { waveform = "Saw", frequency = 62, tremolo = { rate = 10, depth = 0.3 }, lowPass = 400, volume = 0.1 } },
  },
}
