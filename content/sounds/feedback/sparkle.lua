-- Rewards shown: a quick glittering run up a major chord, high on a bell.
local music = require "music"

return AudioClip {
  volume = 0.8,
  sequences = {
    { instrument = music.bell, tempo = 480, notes = music.melody("C7/2 E7/2 G7/2 C8/2 G7/2 C8*2") },
  },
}
