-- An epic capsule opens: a rising fanfare held on a bright chord.
local function hz(note) return 440 * 2 ^ ((note - 69) / 12) end
local layers = {}
for i, note in ipairs { 67, 72, 76, 79, 84 } do
  layers[#layers + 1] = { start = (i - 1) * 0.09, length = 0.144,
    tone = { waveform = "Square", frequency = hz(note), lowPass = 5000, volume = 0.16,
             envelope = { attack = 0.005, decay = 0.08, sustain = 0.5, release = 0.08 } } }
end
for _, note in ipairs { 76, 79, 84 } do
  layers[#layers + 1] = { start = 0.360, length = 0.80,
    tone = { waveform = "Sine", frequency = hz(note), vibrato = { rate = 6, depth = 0.01 }, volume = 0.12,
             envelope = { attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.25 } } }
end
return AudioClip { layers = layers }
