-- One vehicle of the win screen's star track: the vehicle (grey until claimed) on a round badge, the stars it still
-- misses, a lock that opens as it is claimed, and the connector to the vehicle before it.
local palette = require "palette"
local tweens = require "tweens"
local track = require "unlock_track"
local ui = require "interface"

local badgeImage = UiImage { color = "E9EEF7", bottomColor = "D3DBEA", useGradient = true, cornerRadius = 70,
                             borderWidth = 6, borderColor = "FFFFFF" }
local badge = object { name = "Badge", components = {
  UiRect { position = { 0, 22 }, size = { 150, 150 } }, badgeImage,
  DropShadow { offset = { 0, -8 }, softness = 14, color = "262B4533" },
} }
local icon = UiModel { rotation = { 28, 225, 0 }, fill = 1 }
badge.children = { object { name = "Vehicle", components = { UiRect { size = { 140, 110 } }, icon } } }

local lockGroup = CanvasGroup {}
local lock = object { name = "Lock", components = {
  UiRect { position = { 52, 78 }, size = { 56, 56 } }, lockGroup,
  UiImage { color = palette.slate, cornerRadius = 28, borderWidth = 4, borderColor = "FFFFFF" },
}, children = {
  object { components = { UiRect { size = { 44, 44 } },
                          Text { text = ui.icons.lock, fontSize = 34, color = "FFFFFF" } } },
} }

local counter, counterText = track.text { name = "Count", text = "0", size = 44, at = { 28, -78 }, box = { 90, 56 },
                                          align = "Left" }
local star = track.star { name = "CountStar", at = { -26, -78 }, size = 52 }
local stars = object { name = "Stars", components = { UiRect { size = { 150, 60 } } }, children = { star, counter } }

local lineImage = UiImage { color = "D3DBEA", cornerRadius = 6 }
local line = object { name = "Line", components = { UiRect { position = { -100, 22 }, size = { 50, 12 } }, lineImage } }

local function colour(target, from, to, time)
  return tweens.timeline { entries = { VeltweenUIColor { target = target, startColor = from, endColor = to,
                                                         duration = time, easingMethod = "EaseOut",
                                                         easingType = "Quadratic" } } }
end

local badgeRect, starsRect = badge.components[1], stars.components[1]
local select = tweens.timeline { entries = {
  VeltweenUIScale { target = badgeRect, duration = 0.3, startScale = { 1, 1, 1 }, endScale = { 1.12, 1.12, 1 },
                    easingMethod = "EaseOut", easingType = "Cubic" },
  VeltweenUIColor { target = badgeImage, duration = 0.3, startColor = "E9EEF7", endColor = "FFF1C2" },
} }
local collect = tweens.timeline { entries = {
  VeltweenUIScale { target = starsRect, duration = 0.12, startScale = { 1, 1, 1 }, endScale = { 1.3, 1.3, 1 } },
  { tween = VeltweenUIScale { target = starsRect, duration = 0.18, startScale = { 1.3, 1.3, 1 },
                              endScale = { 1, 1, 1 }, easingMethod = "EaseOut", easingType = "Quadratic" },
    delay = 0.12 },
} }
local unlock = tweens.timeline { entries = {
  VeltweenCanvasGroup { target = lockGroup, duration = 0.25, startAlpha = 1, endAlpha = 0 },
  VeltweenUIScale { target = badgeRect, duration = 0.45, startScale = { 1.12, 1.12, 1 }, endScale = { 1, 1, 1 },
                    easingMethod = "Curve", currentCurve = { keys = {
                      { time = 0, value = 0, outTangent = 4 }, { time = 0.5, value = 1.4 },
                      { time = 1, value = 1, inTangent = 0 } } } },
  VeltweenUIColor { target = badgeImage, duration = 0.45, startColor = "FFF1C2", endColor = "D8F5C8" },
} }

local lineFill = colour(lineImage, "D3DBEA", palette.yellow, 0.3)
local lineNext = colour(lineImage, "D3DBEA", "FFE08A", 0.25)
local cell = UnlockedVehicle {
  icon = icon, lockedColor = "8F98AD", line = lineImage, lineAnimation = lineFill, starCounter = counterText,
  targetToCollect = star, collectStartAnimation = collect, selectAnimation = select, unlockAnimation = unlock,
  changeLineAnimation = lineNext,
}

return object {
  name = "TrackCell",
  components = track.attach({ UiRect { size = { 200, 220 } }, cell }, select, collect, unlock, lineFill, lineNext),
  children = { line, badge, lock, stars },
}
