-- The fire truck's siren: two tones a fourth apart, each held for half a second, over and over.
local layers = {}
for i = 0, 3 do
  layers[#layers + 1] = { start = i, length = 0.5, tone = { waveform = "Saw", frequency = 700, lowPass = 2600,
                                                             volume = 0.38 } }
  layers[#layers + 1] = { start = i + 0.5, length = 0.5, tone = { waveform = "Saw", frequency = 935, lowPass = 2600,
                                                                   volume = 0.38 } }
end

return AudioClip { length = 4, loop = true, layers = layers }
