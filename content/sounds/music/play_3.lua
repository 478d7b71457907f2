-- Driving music: a busy workday in F major, with offbeat piano and a running hat.
local music = require "music"

return music.tune {
  tempo = 116,
  chords = { "F", "Dm", "Gm", "C", "F", "Dm", "Bb", "C", "Bb", "C", "Am", "Dm", "Gm", "C", "F", "C" },
  melody = [[
    A4/2 C5/2 F5 E5/2 F5/2 C5 | D5 F5/2 A5/2 F5 D5 | Bb4/2 D5/2 G5 F5/2 D5/2 Bb4 | C5*2 E5/2 G5/2 C5 |
    A5 G5/2 F5/2 C5 F5 | A5/2 G5/2 F5/2 E5/2 D5*2 | D5 F5 Bb5/2 A5/2 G5 | E5*2 G5 - |
    F5/2 D5/2 Bb4 D5 F5 | G5/2 E5/2 C5 E5 G5 | A5 E5/2 C5/2 E5 A5 | F5*1.5 E5/2 D5*2 |
    D5/2 Bb4/2 G4 Bb4 D5 | E5/2 G5/2 C6 Bb5 G5 | A5 F5 C5 F5 | G5*2 E5 C5]],
  lead = music.softLead,
  keys = music.electricPiano, keysRhythm = ".x.x.x.x",
  bassLine = "r.o.r.fo",
  kickLine = "x...x...x...x...",
  snareLine = "....x.......x..o",
  hatLine = "xoxoxoxoxoxoxoxo",
  volume = 0.7,
}
