-- A capsule of the common tier opens: two bright notes.
local function hz(note) return 440 * 2 ^ ((note - 69) / 12) end
local layers = {}
for i, note in ipairs { 72, 76 } do
  layers[#layers + 1] = { start = (i - 1) * 0.12, length = 0.192,
    tone = { waveform = "Triangle", frequency = hz(note), lowPass = 5000, volume = 0.16,
             envelope = { attack = 0.005, decay = 0.08, sustain = 0.5, release = 0.08 } } }
end
for _, note in ipairs { 72, 76 } do
  layers[#layers + 1] = { start = 0.120, length = 0.50,
    tone = { waveform = "Sine", frequency = hz(note), vibrato = { rate = 6, depth = 0.01 }, volume = 0.12,
             envelope = { attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.25 } } }
end
return AudioClip { layers = layers }
