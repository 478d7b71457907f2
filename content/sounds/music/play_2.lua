-- Driving music: a calm night shift in A minor, over a warm pad and a running arpeggio.
local music = require "music"

return music.tune {
  tempo = 92,
  chords = { "Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "Am", "Am", "Dm", "Em", "F", "E" },
  melody = [[
    A4*1.5 C5/2 E5 D5 | C5*2 A4 F4 | G4*1.5 A4/2 C5 E5 | D5*3 - |
    A4*1.5 C5/2 E5 A5 | G5/2 F5/2 E5 C5 A4 | G4 C5 E5 G5 | F5*2 D5*2 |
    C5*1.5 D5/2 E5 F5 | D5*1.5 E5/2 F5 G5 | E5*3 - | A4/2 B4/2 C5/2 D5/2 E5*2 |
    F5*2 E5 D5 | E5*2 D5 B4 | C5*2 A4 C5 | B4*2 G#4*2]],
  lead = music.softLead,
  keys = music.warmPad, keysRhythm = "x.......",
  arpeggio = music.pluck, arpeggioLine = "0121012101210121",
  bassLine = "r...r.r.",
  kickLine = "x.....x.x.......",
  snareLine = "....x.......x...",
  hatLine = "o.x.o.x.o.x.o.x.",
  volume = 0.8,
}
