-- A reward claimed: a warm major chord struck on the piano, with a bell on its top note.
local music = require "music"

return AudioClip {
  sequences = {
    { instrument = music.electricPiano, tempo = 120,
      notes = { { beat = 0, beats = 1.5, pitches = music.chord("F", 70) } } },
    { instrument = music.bass, tempo = 120, notes = { { beat = 0, beats = 1, pitches = { music.note("F3") } } } },
    { instrument = music.bell, tempo = 120, start = 0.06, notes = music.melody("A6/2 C7*1.5") },
  },
}
