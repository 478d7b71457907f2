-- A fire burning: a low roar of flame with sharp pops and snaps of wood at uneven moments. A loop heard from the
-- fire itself, silenced when it is out.
local layers = {
  { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 1.3, depth = 0.35 }, lowPass = 700,
             volume = 0.22 } },
}
-- Snaps at uneven times, each a short burst of bright noise.
for i, at in ipairs { 0.07, 0.31, 0.38, 0.74, 1.02, 1.19, 1.55, 1.63, 1.9, 2.34, 2.47, 2.81 } do
  layers[#layers + 1] = {
    start = at, length = 0.03,
    tone = { waveform = "Noise", frequency = 44100, highPass = 1500 + (i % 4) * 700, volume = 0.3 + (i % 3) * 0.1,
             envelope = { attack = 0.001, decay = 0.04, sustain = 0, release = 0.02 } },
  }
end

return AudioClip { length = 3, loop = true, layers = layers }
