-- The machine's crank turning twice: ratchet clicks that slow towards the end, over a low wooden creak.
local layers = {}
local time = 0
for i = 1, 12 do
  layers[#layers + 1] = { start = time, length = 0.012,
                          tone = { waveform = "Noise", frequency = 9000, highPass = 1800, lowPass = 7000, volume = 0.3,
                                   envelope = { attack = 0.0005, decay = 0.01, sustain = 0, release = 0.005 } } }
  time = time + 0.05 + i * 0.006
end
layers[#layers + 1] = { length = time, tone = { waveform = "Saw", frequency = 110, sweep = -3, lowPass = 500,
                                                tremolo = { rate = 7, depth = 0.5 }, volume = 0.08,
                                                envelope = { attack = 0.05, decay = 0, sustain = 1, release = 0.1 } } }
return AudioClip { layers = layers }
