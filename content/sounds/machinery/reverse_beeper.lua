-- The beeper of a vehicle going backwards: a piezo beep, half a second on, half a second off.
local beep = { attack = 0.004, release = 0.01 }

return AudioClip {
  length = 0.9, loop = true,
  layers = {
    { length = 0.45, tone = { waveform = "Square", frequency = 1150, lowPass = 3500, envelope = beep, volume = 0.3 } },
    { length = 0.45, tone = { frequency = 1150, envelope = beep, volume = 0.1 } },
  },
}
