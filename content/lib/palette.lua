-- The look's colours, as hex texts that any colour field takes.
return {
  -- neutrals
  ink = "262B45", slate = "434B6B", road = "6C7792", steel = "A9B4CC", chrome = "D5DEEE",
  white = "FBF8F1", cream = "FBE9C6", pavement = "E6D5BC",
  -- warm
  red = "EE3B3B", brick = "D2644A", coral = "FA9A80", orange = "FF8A24", yellow = "FFC72E",
  wood = "A9714B", lamp = "FFF4C4",
  -- cool
  grass = "92CF5A", leaf = "56B553", pine = "2E9468", teal = "22B8AE", mint = "A5E2CB",
  blue = "3688EE", sky = "A8DDF7", roof = "5F7FC0", plum = "8D6FD6", glass = "2C5486",
  -- guidance, drawn unlit and translucent
  zone = "3CEB6A", trajectory = "35D6FF",
  -- the footprint under a crane's hook: a press would act, the zone refuses the load, nothing to act on
  footprintCorrect = "3DF27A", footprintIncorrect = "FF4436", footprintNeutral = "F4F6FA",
}
