-- The mixer: music, vehicle sounds, the interface's sounds and the game's effects under the master, each with a
-- volume that the settings set in decibels.
return AudioMixer {
  groups = {
    { name = "Music" },
    { name = "Sounds" },
    { name = "UI" },
    { name = "Effects" },
  },
}
