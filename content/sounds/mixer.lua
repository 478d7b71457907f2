-- The mixer: music and sounds under the master, each with a volume the settings set in decibels.
return AudioMixer {
  groups = {
    { name = "Music" },
    { name = "Sounds" },
  },
}
