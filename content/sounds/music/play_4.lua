-- Driving music: an open road in D major, with a bell-like lead over plucked chords and a steady hat.
local music = require "music"

return music.tune {
  tempo = 100,
  chords = { "D", "A", "Bm", "G", "D", "A", "G", "A", "Bm", "F#m", "G", "D", "Em", "A", "D", "A" },
  melody = [[
    F#5 A5/2 F#5/2 D5 E5 | E5*1.5 C#5/2 A4*2 | D5 F#5/2 B5/2 A5 F#5 | G5*2 B4 D5 |
    F#5 A5/2 D6/2 C#6 A5 | B5/2 A5/2 E5 - C#5/2 E5/2 | D5 B4/2 D5/2 G5 B5 | A5*3 - |
    B5 A5/2 F#5/2 D5 F#5 | C#6 A5/2 F#5/2 C#5*2 | B5 G5/2 B5/2 D6 B5 | A5*2 F#5 D5 |
    G5 E5/2 G5/2 B5 G5 | A5/2 G5/2 F#5/2 E5/2 C#5*2 | D5 F#5/2 A5/2 D6 A5 | E5*2 C#5 -]],
  lead = music.softLead,
  keys = music.pluck, keysRhythm = "x...x.x.",
  arpeggio = music.electricPiano, arpeggioLine = "0.2.1.2.",
  bassLine = "r...r.f.",
  kickLine = "x.......x..x....",
  snareLine = "....x.......x...",
  hatLine = "x.x.x.x.x.x.x.x.",
  volume = 0.72,
}
