-- Music as designer data: note and chord names, melodies written as text, and looping tunes arranged from a chord
-- for every bar, a melody, a bass line, an arpeggio and drum patterns.
local music = {}

local steps = { A = 9, B = 11, C = 0, D = 2, E = 4, F = 5, G = 7 }

--- The number of a note name: "C4" is 60 and "A4" 69; sharps with '#', flats with 'b'.
function music.note(name)
  local letter, accidental, octave = string.match(name, "^([A-G])([#b]?)(%d+)$")
  assert(letter, "not a note: " .. name)
  local shift = accidental == "#" and 1 or accidental == "b" and -1 or 0
  return steps[letter] + shift + 12 * (tonumber(octave) + 1)
end

local qualities = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["7"] = { 0, 4, 7, 10 }, maj7 = { 0, 4, 7, 11 }, m7 = { 0, 3, 7, 10 },
  sus4 = { 0, 5, 7 }, sus2 = { 0, 2, 7 },
}

local function splitChord(name)
  local root, quality = string.match(name, "^([A-G][#b]?)(.*)$")
  assert(root and qualities[quality], "not a chord: " .. name)
  return root, qualities[quality]
end

--- The root of a chord, in the octave from `lowest`.
function music.root(name, lowest)
  local root = music.note(splitChord(name) .. "0")
  while root < lowest do root = root + 12 end
  return root
end

--- The notes of a chord ("C", "Am", "G7", "Fmaj7", "Dm7", "Csus4"), in the inversion nearest `centre` (64).
function music.chord(name, centre)
  centre = centre or 64
  local _, intervals = splitChord(name)
  local root = music.root(name, centre - 18)
  local count = #intervals
  local best, bestDistance
  for inversion = 0, count * 3 - 1 do
    local pitches, sum = {}, 0
    for i = 0, count - 1 do
      local step = inversion + i
      local pitch = root + intervals[step % count + 1] + 12 * (step // count)
      pitches[#pitches + 1] = pitch
      sum = sum + pitch
    end
    local distance = math.abs(sum / count - centre)
    if not bestDistance or distance < bestDistance then best, bestDistance = pitches, distance end
  end
  return best
end

--- Notes from words such as "E5 D5/2 C5/2 - G5*2": a note name or '-' for a rest, lasting a beat, or that times
--- the number after '*', or divided by the number after '/'. Bars may be marked with '|'.
function music.melody(text)
  local notes, beat = {}, 0
  for word in string.gmatch(text, "%S+") do
    if word ~= "|" then
      local name, mark, number = string.match(word, "^([^*/]*)([*/]?)(.*)$")
      local beats = mark == "*" and tonumber(number) or mark == "/" and 1 / tonumber(number) or 1
      if name ~= "-" then notes[#notes + 1] = { beat = beat, beats = beats, pitches = { music.note(name) } } end
      beat = beat + beats
    end
  end
  return notes
end

-- ---- instruments: lists of tones that every note sounds

music.electricPiano = {
  { envelope = { attack = 0.003, decay = 1.5, sustain = 0.15, release = 0.35 }, volume = 0.09 },
  { transpose = 12, envelope = { attack = 0.002, decay = 0.4, sustain = 0, release = 0.2 }, volume = 0.03 },
  { waveform = "Triangle", envelope = { attack = 0.003, decay = 1.5, sustain = 0.15, release = 0.35 }, volume = 0.022 },
}

local swell = { attack = 0.35, release = 0.9 }
music.warmPad = {
  { waveform = "Saw", lowPass = 1100, envelope = swell, volume = 0.047 },
  { waveform = "Saw", transpose = 0.12, lowPass = 1100, envelope = swell, volume = 0.047 },
  { waveform = "Triangle", transpose = -12, envelope = swell, volume = 0.04 },
}

music.pluck = {
  { waveform = "Square", pulseWidth = 0.3, lowPass = 2400,
    envelope = { attack = 0.002, decay = 0.22, sustain = 0, release = 0.08 }, volume = 0.1 },
}

local leadEnvelope = { attack = 0.03, decay = 0.3, sustain = 0.7, release = 0.2 }
local leadVibrato = { rate = 5, depth = 0.12 }
music.softLead = {
  { waveform = "Triangle", vibrato = leadVibrato, envelope = leadEnvelope, volume = 0.22 },
  { waveform = "Square", vibrato = leadVibrato, lowPass = 1600, envelope = leadEnvelope, volume = 0.03 },
}

music.bell = {
  { envelope = { attack = 0.002, decay = 1.0, sustain = 0.1, release = 0.5 }, volume = 0.2 },
  { transpose = 19, envelope = { attack = 0.001, decay = 0.3, sustain = 0, release = 0.1 }, volume = 0.04 },
}

local bassEnvelope = { attack = 0.005, decay = 0.25, sustain = 0.6, release = 0.06 }
music.bass = {
  { waveform = "Triangle", envelope = bassEnvelope, volume = 0.17 },
  { waveform = "Square", lowPass = 420, envelope = bassEnvelope, volume = 0.045 },
}

music.kick = {
  { frequency = 160, sweep = -26, sweepTime = 0.09,
    envelope = { attack = 0.001, decay = 0.28, sustain = 0, release = 0.03 }, volume = 0.4 },
  { waveform = "Noise", frequency = 44100, highPass = 3000,
    envelope = { attack = 0.0005, decay = 0.01, sustain = 0, release = 0.005 }, volume = 0.08 },
}

music.snare = {
  { waveform = "Noise", frequency = 44100, lowPass = 9000, highPass = 1500,
    envelope = { attack = 0.001, decay = 0.16, sustain = 0, release = 0.05 }, volume = 0.32 },
  { waveform = "Triangle", frequency = 190, sweep = -4,
    envelope = { attack = 0.001, decay = 0.07, sustain = 0, release = 0.02 }, volume = 0.28 },
}

music.hat = {
  { waveform = "Noise", frequency = 44100, highPass = 7500,
    envelope = { attack = 0.0005, decay = 0.035, sustain = 0, release = 0.02 }, volume = 0.3 },
}

music.shaker = {
  { waveform = "Noise", frequency = 44100, lowPass = 11000, highPass = 5000,
    envelope = { attack = 0.01, decay = 0.05, sustain = 0, release = 0.03 }, volume = 0.15 },
}

-- ---- tunes

--- Notes on a grid of `stepBeats`, the pattern repeated for every bar; `pitches(chord, mark)` gives a mark's notes.
--- A mark lasts until the next; 'o' is a soft one.
local function onGrid(chords, pattern, stepBeats, pitches)
  local notes = {}
  if not pattern then return notes end
  for bar, chord in ipairs(chords) do
    for step = 1, #pattern do
      local mark = string.sub(pattern, step, step)
      if mark ~= "." then
        local following = step + 1
        while following <= #pattern and string.sub(pattern, following, following) == "." do
          following = following + 1
        end
        notes[#notes + 1] = {
          beat = (bar - 1) * 4 + (step - 1) * stepBeats,
          beats = (following - step) * stepBeats,
          pitches = pitches(chord, mark),
          volume = mark == "o" and 0.5 or 1,
        }
      end
    end
  end
  return notes
end

local function hit() return {} end

local function chordOf(chord) return music.chord(chord) end

local function arpeggioOf(chord, mark)
  local pitches = music.chord(chord)
  return { pitches[tonumber(mark) % #pitches + 1] + 12 }
end

local function bassOf(chord, mark)
  local root = music.root(chord, 36)
  return { root + (mark == "f" and 7 or mark == "o" and 12 or 0) }
end

--- A looping tune of four-beat bars, one chord each. Fields: tempo, chords, melody (as music.melody), lead, keys
--- and keysRhythm (eighths; 'x' strikes the chord), arpeggio and arpeggioLine (eighths; a digit plays that note of
--- the chord an octave up), bassLine (eighths; 'r' the root, 'f' the fifth, 'o' the octave), kick, snare and hat with
--- their lines (sixteenths), volume.
function music.tune(tune)
  local sequences = {}
  local function play(instrument, notes)
    if #notes > 0 then sequences[#sequences + 1] = { instrument = instrument, tempo = tune.tempo, notes = notes } end
  end
  play(tune.keys, onGrid(tune.chords, tune.keysRhythm, 0.5, chordOf))
  play(tune.arpeggio, onGrid(tune.chords, tune.arpeggioLine, 0.5, arpeggioOf))
  play(tune.lead, music.melody(tune.melody))
  play(music.bass, onGrid(tune.chords, tune.bassLine, 0.5, bassOf))
  play(tune.kick or music.kick, onGrid(tune.chords, tune.kickLine, 0.25, hit))
  play(tune.snare or music.snare, onGrid(tune.chords, tune.snareLine, 0.25, hit))
  play(tune.hat or music.hat, onGrid(tune.chords, tune.hatLine, 0.25, hit))
  return AudioClip {
    length = #tune.chords * 4 * 60 / tune.tempo,
    loop = true,
    volume = tune.volume or 1,
    sequences = sequences,
  }
end

return music
