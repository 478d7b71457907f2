-- A task done: a bright rising third and fifth on a bell, over a soft chord.
local music = require "music"

return AudioClip {
  volume = 0.9,
  sequences = {
    { instrument = music.bell, tempo = 240, notes = music.melody("E6/2 G6/2 C7*2") },
    { instrument = music.electricPiano, tempo = 240, start = 0.25,
      notes = { { beat = 0, beats = 2, pitches = music.chord("C", 72) } } },
  },
}
