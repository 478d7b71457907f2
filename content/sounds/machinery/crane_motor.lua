-- The crane's hydraulic motor while the boom swings: a low, steady hum with a pump's flutter and a faint whine. A
-- loop that the crane pitches up and fades in as the stick is pushed.
return AudioClip {
  length = 2, loop = true,
  layers = {
    { tone = { waveform = "Saw", frequency = 74, tremolo = { rate = 18, depth = 0.25 }, lowPass = 520,
               volume = 0.2 } },
    { tone = { waveform = "Square", frequency = 37, pulseWidth = 0.35, lowPass = 200, volume = 0.16 } },
    { tone = { frequency = 296, vibrato = { rate = 0.5, depth = 0.06 }, volume = 0.04 } },
    { tone = { waveform = "Noise", frequency = 44100, tremolo = { rate = 6, depth = 0.3 }, lowPass = 3000,
               highPass = 900, volume = 0.03 } },
  },
}
