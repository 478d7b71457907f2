-- Driving music: sunny, in C major, with electric piano chords and a plucked arpeggio.
local music = require "music"

return music.tune {
  tempo = 104,
  chords = { "C", "G", "Am", "F", "C", "G", "Am", "F", "Dm", "G", "Em", "Am", "F", "G", "C", "G" },
  melody = [[
    E5 G5/2 E5/2 D5 C5 | D5 B4/2 D5/2 G5*2 | C5 E5/2 A5/2 G5 E5 | F5*1.5 E5/2 C5*2 |
    E5 G5/2 C6/2 B5 G5 | A5/2 G5/2 D5 - B4/2 D5/2 | E5 A5 G5/2 E5/2 C5 | D5*3 - |
    F5 A5/2 F5/2 E5 D5 | B4/2 D5/2 G5 F5/2 E5/2 D5 | E5 G5/2 B5/2 A5 G5 | A5*2 C6 B5 |
    A5 F5/2 A5/2 C6 A5 | G5/2 F5/2 E5/2 D5/2 G5*2 | E5 C5/2 E5/2 G5 E5 | D5*2 B4 -]],
  lead = music.softLead,
  keys = music.electricPiano, keysRhythm = "x..x..x.",
  arpeggio = music.pluck, arpeggioLine = "0.1.2.1.",
  bassLine = "r..r..fo",
  kickLine = "x.......x.x.....",
  snareLine = "....x.......x...",
  hatLine = "..x...x...x...x.",
  volume = 0.8,
}
