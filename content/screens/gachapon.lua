-- The capsule machine's page: the machine itself stands on its own stage far below the streets, drawn by its own
-- camera, and the page lays over it the prompt to choose a capsule, the claim buttons of the chosen capsule's mode
-- and the way out. A capsule's own claim button stands under it, in the machine.
local ui = require "interface"
local parts = require "screen_parts"
local palette = require "palette"

local selectView = ui.view { look = "pop", time = 0.3 }
local openView = ui.view { look = "pop", time = 0.3 }
local othersView = ui.view { look = "pop", time = 0.3 }

local claim, claimButton = ui.animatedButton {
  name = "Claim", label = "CLAIM", key = "gacha_claim", icon = "check", at = { 0, -640 }, size = { 640, 200 },
}
local rewardClaim, rewardClaimButton = ui.animatedButton {
  name = "RewardClaim", label = "GET ALL \u{e04b}", style = "secondary", at = { 0, -560 },
  size = { 660, 200 },
}
local discard, discardButton = ui.animatedButton {
  name = "Discard", label = "NO, THANKS", key = "gacha_discard", style = "secondary", at = { 0, -880 },
  size = { 520, 120 }, textSize = 58,
}

-- The page's own canvas, beside the machine rather than over it: a world canvas inside another would be drawn as
-- part of it.
local page = ui.canvas {
  name = "Page", order = 10,
  children = {
    ui.label { text = "TAP A CAPSULE!", key = "gacha_select", size = 84, at = { 0, 620 }, view = selectView },
    parts.glow { at = { 0, -120 }, size = { 720, 420 }, color = "FFF6C060", view = openView },
    parts.sparkle { at = { -300, 260 }, size = 56 },
    parts.sparkle { at = { 320, 200 }, size = 44, time = 1.2 },
    parts.sparkle { at = { -380, -80 }, size = 40, time = 0.8 },
    parts.sparkle { at = { 390, -40 }, size = 52, time = 1.1 },
    ui.label { text = "+ \u{e04b}", size = 64, at = { 0, -420 }, color = palette.lamp, view = othersView },
    claim, rewardClaim, discard,
  },
}

local stage = object { name = "Stage", position = { 0, -600, 0 } }

return object {
  name = "Gachapon",
  components = {
    GachaponScreen {
      canvas = page.components[2], handleCanvasState = true,
      claimButton = claimButton, rewardClaimButton = rewardClaimButton, discardButton = discardButton,
      selectAnimation = selectView, openGachaAnimation = openView, openOthersGachaAnimation = othersView,
      showClaimButtonDelay = 0.6, showRewardedClaimButtonDelay = 0.5,
    },
  },
  children = {
    page,
    object { name = "Machine", components = {
      LootBoxController { gachaponRoot = stage, gachaponTemplate = "capsules/machine" },
    }, children = { stage } },
  },
}
