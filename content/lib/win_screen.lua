-- The win screen's base: a sky of turning rays with confetti, three stars over a glow (golden as many as the level
-- earned, the others dusk blue) and the "LEVEL COMPLETE!" ribbon, the stars and the ribbon popping in one after
-- another, and the player's Gears at the top (the money counter beside them is the UI canvas's own). The level-end
-- presentation (money, the unlock track, the next and restart buttons) is its content: `content` are its objects,
-- placed below the ribbon, and `unlockVehicleWinScreen` the component on them that the screen starts.
local ui = require "interface"
local parts = require "screen_parts"
local counters = require "counters"

return function(fields)
  fields = fields or {}
  -- Earned from the left: left, middle, right.
  local left, leftStar = parts.levelStar { name = "LeftStar", at = { -244, 590 }, size = 210, turn = 16, appear = 0.35 }
  local middle, middleStar = parts.levelStar { name = "MiddleStar", at = { 0, 650 }, size = 270, appear = 0.45 }
  local right, rightStar = parts.levelStar { name = "RightStar", at = { 244, 590 }, size = 210, turn = -16,
                                             appear = 0.55 }
  local screen = ui.view {
    as = WinMissionScreen, time = 0.3, with = {
      unlockVehicleWinScreen = fields.unlockVehicleWinScreen, levelStars = { leftStar, middleStar, rightStar },
    },
  }
  local children = {
    parts.backdrop { top = "62D2F5", bottom = "2B55C4", raysAt = { 0, 520 } },
    parts.confetti { seed = 5, count = 90, area = { -524, -240, 524, 790 }, avoid = { -340, -240, 340, 700 } },
    parts.glow { at = { 0, 640 }, size = { 420, 260 }, appear = 0.1 },
    left, right, middle,
    parts.sparkle { at = { -124, 752 }, size = 52 },
    parts.sparkle { at = { 136, 724 }, size = 36, time = 1.1 },
    parts.sparkle { at = { -356, 680 }, size = 40, time = 0.8 },
    parts.sparkle { at = { 364, 660 }, size = 48, time = 1.2 },
    parts.ribbon {
      text = "LEVEL COMPLETE!", key = "LevelComplete", at = { 0, 424 }, width = 820, top = "FF625A", bottom = "E8333C",
      tail = "D02C3C", fold = "7E1630", lip = "B82238", ink = "8E1630", appear = 0.2, from = 0.4,
    },
    (counters.gears()),
  }
  for _, piece in ipairs(fields.content or {}) do children[#children + 1] = piece end
  return ui.canvas { name = "WinMission", view = screen, children = children }
end
