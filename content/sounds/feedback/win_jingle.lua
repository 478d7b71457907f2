-- A level won: a run up to a held C major chord, with a sparkle on top.
local music = require "music"

local bright = { attack = 0.003, decay = 0.25, sustain = 0.5, release = 0.3 }
local horn = {
  { waveform = "Square", pulseWidth = 0.25, lowPass = 4500, envelope = bright, volume = 0.12 },
  { waveform = "Triangle", envelope = bright, volume = 0.2 },
}
local fanfare = music.melody("G4/4 C5/4 E5/4 G5/4 C6*0.75 G5/4")
fanfare[#fanfare + 1] = { beat = 2, beats = 2, pitches = { music.note("C6") } }

return AudioClip {
  volume = 0.9,
  sequences = {
    { instrument = horn, tempo = 150, notes = fanfare },
    { instrument = music.electricPiano, tempo = 150, notes = { { beat = 2, beats = 2, pitches = music.chord("C") } } },
    { instrument = music.bass, tempo = 150, notes = { { beat = 2, beats = 2, pitches = { music.note("C3") } } } },
    { instrument = music.bell, tempo = 150, start = 0.8, notes = music.melody("C7/4 E7/4 G7/4") },
  },
}
