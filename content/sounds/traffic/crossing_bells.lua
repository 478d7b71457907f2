-- A level crossing's bells: a bright double strike twice a second, looping while the barriers are down.
local function strike(at)
  return {
    { start = at, length = 0.22,
      tone = { frequency = 1568, volume = 0.2, envelope = { attack = 0.002, decay = 0.2, sustain = 0 } } },
    { start = at, length = 0.16,
      tone = { frequency = 3920, volume = 0.05, envelope = { attack = 0.002, decay = 0.12, sustain = 0 } } },
  }
end
local layers = {}
for _, at in ipairs { 0, 0.25 } do
  for _, layer in ipairs(strike(at)) do layers[#layers + 1] = layer end
end
return AudioClip { length = 0.5, loop = true, layers = layers }
