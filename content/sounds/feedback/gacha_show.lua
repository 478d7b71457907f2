-- The capsule machine appears: a bouncy rising arpeggio that lands on a chord.
local music = require "music"

return AudioClip {
  volume = 0.85,
  sequences = {
    { instrument = music.pluck, tempo = 300, notes = music.melody("C5/2 E5/2 G5/2 C6/2 E6*2") },
    { instrument = music.electricPiano, tempo = 300, start = 0.4,
      notes = { { beat = 0, beats = 2, pitches = music.chord("C", 72) } } },
    { instrument = music.bass, tempo = 300, start = 0.4,
      notes = { { beat = 0, beats = 2, pitches = { music.note("C3") } } } },
  },
}
