-- The capsule machine winding up to open: a rattle that quickens under a rising tone.
local function rattle(start, length, rate)
  return { start = start, length = length,
           tone = { waveform = "Noise", frequency = 5000, lowPass = 6000, highPass = 1500, volume = 0.16,
                    tremolo = { waveform = "Square", rate = rate, depth = 0.9 },
                    envelope = { attack = 0.03, decay = 0, sustain = 1, release = 0.05 } } }
end

return AudioClip {
  layers = {
    rattle(0, 0.3, 10),
    rattle(0.3, 0.25, 16),
    rattle(0.55, 0.2, 24),
    { length = 0.75, tone = { waveform = "Triangle", frequency = 330, sweep = 12, volume = 0.14,
                              envelope = { attack = 0.2, decay = 0, sustain = 1, release = 0.1 } } },
  },
}
