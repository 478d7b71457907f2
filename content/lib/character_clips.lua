-- The characters' clips, by the state that plays them. Limbs turn from the figure's built pose (see people.lua):
-- about x a negative angle swings a leg or an arm forward and a positive one bends a shin back; a forearm bends up
-- with a negative x; the spine leans forward and the head nods with a positive x; about y a positive angle turns to
-- the figure's right. Shifts are in the figure's own metres, before its scale. The walk is paced for 1 m/s at speed
-- 1: the character plays it at 2.5.
--
-- The clips are fitted to a build of figure (people.builds): where a knee bends, the shin stays upright so that the
-- shoe stays flat, and the hips come down by what the bent thigh no longer reaches; seated, the hips rest at the
-- seat's height whatever the build, so a child's feet dangle. `require "character_clips"` gives the function that
-- makes the clips of a build.
local motion = require "motion"

local clip, wave = motion.clip, motion.wave

-- A seat's height in the world, m: a vehicle's seat, a chair or a bench.
local SeatHeight = 0.525

return function(build)
  local clips = {}
  local thigh, shin = build.thigh, build.shin
  -- How far the hips come down when the thighs lean `degrees` forward and the shins stay upright.
  local function crouch(degrees) return -thigh * (1 - math.cos(math.rad(degrees))) end

  -- Walking: a stride of two 0.78 m steps a cycle. The swinging leg reaches forward early and folds its knee to clear
  -- the ground; the hips ride as high as the foot that is down lets them.
  clips.walking = clip { length = 1.6, tracks = {
    Hips = { y = wave(8, 0, 6), py = { 0.023, 0.004, 0.006, 0.03, 0.023, 0.004, 0.006, 0.03 } },
    LegL = { x = { -24, -17, 0, 17, 24, 14, -8, -22 } },
    LegR = { x = { 24, 14, -8, -22, -24, -17, 0, 17 } },
    ShinL = { x = { 4, 2, 2, 6, 8, 50, 65, 30 } },
    ShinR = { x = { 8, 50, 65, 30, 4, 2, 2, 6 } },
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
    Hips = { py = SeatHeight / build.scale - build.hip },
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
    Hips = { py = crouch(20) },
    LegL = { x = -20 }, ShinL = { x = 20 },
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
    Hips = { py = { 0, crouch(25), 0, crouch(25) } },
    LegL = { x = { 0, -25, 0, -25 } }, LegR = { x = { 0, -25, 0, -25 } },
    ShinL = { x = { 0, 25, 0, 25 } }, ShinR = { x = { 0, 25, 0, 25 } },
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
    Hips = { py = crouch(12) },
    LegL = { x = -12 }, LegR = { x = -12 },
    ShinL = { x = 12 }, ShinR = { x = 12 },
    Spine = { x = { 24, 26, 24, 26 } },
    Head = { x = { -20, -18, -20, -14, -20, -18, -20, -22 }, y = { 0, 0, 10, 10, 0, 0, -8, -8 } },
    ArmL = { x = 10, z = 4 },
    ArmR = { x = -34, z = -6 },
    ForearmL = { x = -30 },
    ForearmR = { x = -12 },
    Cane = { size = 1, x = -10 },
  } }
  -- Squatting over a seedling, patting the earth round it.
  clips.planting = clip { length = 2.4, tracks = {
    Hips = { py = crouch(70) },
    LegL = { x = -70, z = -8 }, ShinL = { x = 70 },
    LegR = { x = -70, z = 8 }, ShinR = { x = 70 },
    Spine = { x = { 34, 40, 34, 40 } },
    Head = { x = { -14, -6, -14, -6 } },
    ArmL = { x = -50, z = 12 },
    ArmR = { x = { -50, -72, -50, -72 }, z = -6 },
    ForearmL = { x = -40 }, ForearmR = { x = -15 },
    Trowel = { size = 1 },
  } }
  clips.sad = clip { length = 5, tracks = {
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
  -- Sitting on the ground, legs out, leaning back on the hands; the heels rest on the ground.
  local reach = math.cos(math.rad(88)) * (thigh + shin)
  clips.sitting_ground = clip { length = 5, tracks = {
    Hips = { py = 0.06 + reach + 0.055 - build.hip, x = { -6, -5, -6, -5 } },
    LegL = { x = -88, z = -4 }, LegR = { x = -88, z = 4 },
    ShinL = { x = { 0, 6, 6, 0, 0, 0, 0, 0 } }, ShinR = { x = { 0, 0, 0, 0, 0, 6, 6, 0 } },
    Spine = { x = -4 },
    Head = { x = -8, y = { 0, 12, 12, 0, 0, -10, -10, 0 } },
    ArmL = { x = 40, z = -14 }, ArmR = { x = 40, z = 14 },
    ForearmL = { x = 6 }, ForearmR = { x = 6 },
  } }
  clips.sit_on_chair = clip { length = 4, tracks = seated {
    LegL = { x = { -90, -90, -94, -90 } },
    ShinL = { x = { 90, 90, 70, 90 } },
    Spine = { x = { 2, 4, 2, 4 } },
    Head = { x = { 2, 0, 2, 0 }, y = { -10, -10, 14, 14 } },
    ArmL = { x = -34, z = 8 },
    ArmR = { x = { -40, -58, -40, -58 }, z = -4 },
    ForearmL = { x = -38 },
    ForearmR = { x = { -50, -80, -50, -80 } },
  } }

  return clips
end
