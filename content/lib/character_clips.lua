-- The characters' clips, by the state that plays them. Limbs turn from the figure's built pose (see people.lua):
-- about x a negative angle swings a leg or an arm forward and a positive one bends a shin back; a forearm bends up
-- with a negative x; the spine leans forward and the head nods with a positive x; about y a positive angle turns to
-- the figure's right. Shifts are in the figure's own metres, before its 125 %. The walk is paced for 1 m/s at speed
-- 1: the character plays it at 2.5.
local motion = require "motion"

local clip, wave = motion.clip, motion.wave
local clips = {}

-- Walking: a stride of two 0.78 m steps a cycle; the hips dip as the legs part, so that a foot is always down.
clips.walking = clip { length = 1.6, tracks = {
  Hips = { y = wave(8, 0, 6), py = { -0.055, -0.028, 0.005, -0.028, -0.055, -0.028, 0.005, -0.028 } },
  LegL = { x = wave(8, 0, -24) },
  LegR = { x = wave(8, 0, 24) },
  ShinL = { x = { 4, 2, 2, 6, 18, 48, 40, 12 } },
  ShinR = { x = { 18, 48, 40, 12, 4, 2, 2, 6 } },
  Spine = { x = 5, y = wave(8, 0, -10) },
  Head = { x = -4, y = wave(8, 0, 3) },
  ArmL = { x = wave(8, 0, 26) },
  ArmR = { x = wave(8, 0, -26) },
  ForearmL = { x = wave(8, -24, 10) },
  ForearmR = { x = wave(8, -24, -10) },
} }

-- Standing idle, three variants that `RandomChangedAnim` picks among: breathing, glancing about, shifting weight.
clips.idle_breathe = clip { length = 4, tracks = {
  Spine = { x = { 0, 1.8, 0, 1.8 } },
  Head = { x = { 0, -2, 0, -2 }, y = { 0, 4, 4, 0, 0, -3, -3, 0 } },
  ArmL = { x = { 2, 0, 2, 0 }, z = { 0, -1.5, 0, -1.5 } },
  ArmR = { x = { 2, 0, 2, 0 }, z = { 0, 1.5, 0, 1.5 } },
  ForearmL = { x = -10 },
  ForearmR = { x = -10 },
} }
clips.idle_glance = clip { length = 4, tracks = {
  Spine = { y = { 0, 6, 8, 6, 0, -6, -8, -6 }, x = { 0, 1.5, 0, 1.5 } },
  Head = { y = { 0, 24, 32, 24, 0, -24, -32, -24 } },
  ArmL = { x = 2 },
  ArmR = { x = 2 },
  ForearmL = { x = -10 },
  ForearmR = { x = -10 },
} }
clips.idle_weight = clip { length = 4, tracks = {
  Hips = { px = { 0.035, 0.035, -0.035, -0.035 }, z = { 2, 2, -2, -2 } },
  LegL = { z = { -5, -5, 5, 5 } },
  LegR = { z = { -5, -5, 5, 5 } },
  Spine = { z = { -4, -4, 4, 4 }, x = 1 },
  Head = { z = { 2, 2, -2, -2 }, y = { 6, 6, -4, -4 } },
  ArmL = { z = { 2, 2, -3, -3 } },
  ArmR = { z = { 3, 3, -2, -2 } },
  ForearmL = { x = -12 },
  ForearmR = { x = -12 },
} }

-- Seated, as a passenger: hips down to the seat, thighs level, shins down, hands on the knees.
local seatedLegs = {
  Hips = { py = -0.3 },
  LegL = { x = -90 }, LegR = { x = -90 },
  ShinL = { x = 90 }, ShinR = { x = 90 },
}
local function seated(extra)
  local tracks = {}
  for k, v in pairs(seatedLegs) do tracks[k] = v end
  for k, v in pairs(extra) do tracks[k] = v end
  return tracks
end
clips.sitting = clip { length = 4, tracks = seated {
  Spine = { x = { -4, -3, -4, -3 } },
  Head = { x = { 0, -2, 0, -2 }, y = { 0, 8, 8, 0, 0, -6, -6, 0 } },
  ArmL = { x = -30, z = 6 }, ArmR = { x = -30, z = -6 },
  ForearmL = { x = -35 }, ForearmR = { x = -35 },
} }

-- The idle kinds that levels give their people.
clips.digging = clip { length = 2, tracks = {
  Hips = { py = { -0.03, -0.07, -0.03, -0.01 } },
  LegL = { x = -18 }, LegR = { x = 10 },
  ShinL = { x = { 22, 30, 22, 14 } }, ShinR = { x = { 8, 14, 8, 4 } },
  Spine = { x = { 22, 42, 26, 10 }, y = -10 },
  Head = { x = { -10, -18, -10, -4 } },
  ArmL = { x = { -55, -72, -60, -38 }, z = 10 },
  ArmR = { x = { -42, -62, -48, -26 }, z = -8 },
  ForearmL = { x = -28 }, ForearmR = { x = -18 },
  Shovel = { size = 1 },
} }
clips.drinking = clip { length = 4, tracks = {
  Spine = { x = { 0, 0, -2, -2, 0, 0, 1, 1 } },
  Head = { x = { 0, 0, -14, -14, 0, 0, 2, 2 } },
  ArmL = { x = 2 },
  ArmR = { x = { -24, -24, -52, -52, -24, -24, -24, -24 }, z = -8 },
  ForearmL = { x = -12 },
  ForearmR = { x = { -70, -70, -118, -118, -70, -70, -70, -70 } },
  Cup = { size = 1 },
} }
clips.happy = clip { length = 1.2, tracks = {
  Hips = { py = { 0, -0.05, 0, -0.05 } },
  LegL = { x = { 0, -12, 0, -12 } }, LegR = { x = { 0, -12, 0, -12 } },
  ShinL = { x = { 0, 24, 0, 24 } }, ShinR = { x = { 0, 24, 0, 24 } },
  Spine = { x = { -4, 0, -4, 0 } },
  Head = { x = { -10, -4, -10, -4 }, z = { 6, 0, -6, 0 } },
  ArmL = { z = { -150, -135, -150, -135 } }, ArmR = { z = { 150, 135, 150, 135 } },
  ForearmL = { z = { -20, 10, -20, 10 } }, ForearmR = { z = { 20, -10, 20, -10 } },
} }
clips.looking_around = clip { length = 6, tracks = {
  Spine = { y = { 0, 14, 18, 14, 0, -14, -18, -14 } },
  Head = { y = { 0, 30, 40, 30, 0, -30, -40, -30 }, x = -6 },
  ArmL = { x = 2 },
  ArmR = { x = -120, z = -20 },
  ForearmL = { x = -10 },
  ForearmR = { x = -70 },
} }
clips.old_man = clip { length = 5, tracks = {
  Hips = { py = -0.03 },
  LegL = { x = -10 }, LegR = { x = -10 },
  ShinL = { x = 14 }, ShinR = { x = 14 },
  Spine = { x = { 24, 26, 24, 26 } },
  Head = { x = { -20, -18, -20, -14, -20, -18, -20, -22 }, y = { 0, 0, 10, 10, 0, 0, -8, -8 } },
  ArmL = { x = 10, z = 4 },
  ArmR = { x = -34, z = -6 },
  ForearmL = { x = -30 },
  ForearmR = { x = -12 },
  Cane = { size = 1, x = -10 },
} }
clips.planting = clip { length = 2.4, tracks = {
  Hips = { py = -0.3 },
  LegL = { x = -85 }, ShinL = { x = 85 },
  LegR = { x = 4 }, ShinR = { x = 88 },
  Spine = { x = { 30, 38, 30, 38 } },
  Head = { x = { -6, 4, -6, 4 } },
  ArmL = { x = -40, z = 12 },
  ArmR = { x = { -45, -68, -45, -68 }, z = -6 },
  ForearmL = { x = -40 }, ForearmR = { x = -15 },
  Trowel = { size = 1 },
} }
clips.sad = clip { length = 5, tracks = {
  Hips = { py = -0.01 },
  Spine = { x = { 10, 12, 10, 12 }, z = { 0, 1, 0, -1 } },
  Head = { x = { 24, 27, 24, 27 }, y = { 0, -6, 0, 6 } },
  ArmL = { x = 4, z = 3 }, ArmR = { x = 4, z = -3 },
  ForearmL = { x = -4 }, ForearmR = { x = -4 },
} }
clips.salute = clip { length = 3, tracks = {
  Spine = { x = -3 },
  Head = { x = -4 },
  ArmL = { x = 0, z = 2 },
  ArmR = { x = -40, z = 72 },
  ForearmL = { x = -6 },
  ForearmR = { x = -120, z = { 0, 3, 0, 3 } },
} }
clips.sitting_ground = clip { length = 5, tracks = {
  Hips = { py = -0.57, x = { -6, -5, -6, -5 } },
  LegL = { x = -84, z = -4 }, LegR = { x = -84, z = 4 },
  ShinL = { x = { 0, 6, 6, 0, 0, 0, 0, 0 } }, ShinR = { x = { 0, 0, 0, 0, 0, 6, 6, 0 } },
  Spine = { x = -4 },
  Head = { x = -8, y = { 0, 12, 12, 0, 0, -10, -10, 0 } },
  ArmL = { x = 40, z = -14 }, ArmR = { x = 40, z = 14 },
  ForearmL = { x = 6 }, ForearmR = { x = 6 },
} }
clips.sit_on_chair = clip { length = 4, tracks = seated {
  LegL = { x = { -88, -88, -80, -88 } },
  ShinL = { x = { 90, 90, 70, 90 } },
  Spine = { x = { 2, 4, 2, 4 } },
  Head = { x = { 2, 0, 2, 0 }, y = { -10, -10, 14, 14 } },
  ArmL = { x = -34, z = 8 },
  ArmR = { x = { -40, -58, -40, -58 }, z = -4 },
  ForearmL = { x = -38 },
  ForearmR = { x = { -50, -80, -50, -80 } },
} }

return clips
