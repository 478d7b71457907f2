-- One row of the win screen's summary: its star (empty, and filled when earned), its name, a line on what earns it,
-- and the amount that counts up as the row's turn comes.
local palette = require "palette"
local tweens = require "tweens"
local track = require "unlock_track"

local empty = track.star { name = "EmptyStar", at = { -340, 0 }, size = 92, dim = true }
local filled = track.star { name = "FilledStar", at = { 0, 0 }, size = 92 }
local filledImage = filled.components[2]
empty.children = { filled }

local name, nameText = track.text { name = "Name", text = "", size = 42, at = { -270, 14 }, box = { 420, 56 },
                                    color = palette.ink, plain = true, align = "Left", pivot = { 0, 0.5 },
                                    anchor = { 0.5, 0.5 } }
local hint, hintText = track.text { name = "Hint", text = "", size = 30, shrink = true, at = { -270, -26 },
                                    box = { 420, 40 }, color = palette.road, plain = true, align = "Left",
                                    pivot = { 0, 0.5 } }
local money, moneyText = track.text { name = "Money", text = "0", size = 62, at = { 300, 0 }, box = { 220, 80 },
                                      color = "3FC04A", outline = "1F7A3A", align = "Right" }

local pop = tweens.timeline { entries = {
  VeltweenUIScale { target = money.components[1], duration = 0.3, startScale = { 0.7, 0.7, 1 }, endScale = { 1, 1, 1 },
                    easingMethod = "Curve", currentCurve = { keys = {
                      { time = 0, value = 0, outTangent = 3 }, { time = 0.6, value = 1.15 },
                      { time = 1, value = 1, inTangent = 0 } } } },
} }

local row = SummaryPanelInfo {
  filledStarImage = filledImage, rewardNameLabel = nameText, hintLabel = hintText, moneyText = moneyText,
  additionalAnimation = pop, rewardAnimationDuration = 0.6,
}

return object {
  name = "SummaryRow",
  components = {
    UiRect { size = { 800, 104 } }, LayoutElement { preferredHeight = 104, preferredWidth = 800 },
    UiImage { color = "FFFFFF", cornerRadius = 30 }, row, table.unpack(track.attach({}, pop)),
  },
  children = { empty, name, hint, money },
}
