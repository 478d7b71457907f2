-- Menu music: slow seventh chords under a bell, with a soft shaker and no snare.
local music = require "music"

return music.tune {
  tempo = 84,
  chords = { "Cmaj7", "Am7", "Dm7", "G7", "Cmaj7", "Am7", "Dm7", "G7",
             "Fmaj7", "Em7", "Dm7", "G7", "Em7", "A7", "Dm7", "G7" },
  melody = [[
    E5*2 G5 B5 | A5*2 G5 E5 | F5*2 A5 C6 | B5*3 - | E5 G5/2 B5/2 C6 B5 | A5*2 E5*2 | F5 D5 A5 F5 | G5*3 - |
    A5*2 C6 A5 | G5*2 B5 G5 | F5 A5 C6 A5 | G5 F5 D5 B4 | B4*2 D5 G5 | C#5*2 E5 G5 | F5*2 E5 D5 | D5*2 B4 -]],
  lead = music.bell,
  keys = music.warmPad, keysRhythm = "x.......",
  arpeggio = music.electricPiano, arpeggioLine = "0..1..2.",
  bassLine = "r.....f.",
  kickLine = "o.......o.......",
  hat = music.shaker, hatLine = "..x...x...x...x.",
  volume = 0.9,
}
