-- The settings page over a dimmed game: a blue "SETTINGS" ribbon on a white card with the haptics, sound and music
-- switches, privacy and support buttons, the version, and a close button; the switches and the close button pop in
-- once the card is up.
local ui = require "interface"
local parts = require "screen_parts"
local palette = require "palette"

local rows = {}
local switches = {}
for i, row in ipairs {
  { name = "Vibration", icon = "\u{e62d}", key = "SettingsVibration" },
  { name = "Sound", icon = "\u{e050}", key = "SettingsSound" },
  { name = "Music", icon = "\u{e405}", key = "SettingsMusic" },
} do
  local y = 330 - (i - 1) * 190
  local switch, button = parts.switch { name = row.name .. "Switch", at = { 250, y } }
  switches[row.name] = button
  rows[#rows + 1] = parts.badge { name = row.name .. "Icon", icon = row.icon, size = 130, at = { -300, y },
                                  top = "5FA8FF", bottom = palette.blue, ink = "1F4FA0" }
  rows[#rows + 1] = parts.ink { name = row.name .. "Label", text = row.name, key = row.key, size = 66, left = true,
                                at = { -10, y }, box = { 380, 100 } }
  rows[#rows + 1] = switch
end

-- The privacy button is there only where consent rules apply; the row centres what it holds.
local privacy = ui.button { name = "Privacy", label = "PRIVACY", key = "SettingsPrivacy", style = "secondary",
                            size = { 340, 150 }, textSize = 60 }
local support = ui.button { name = "Support", label = "SUPPORT", key = "SettingsSupport", style = "secondary",
                            size = { 340, 150 }, textSize = 60 }
local pages = object {
  name = "Pages",
  components = { ui.place { at = { 0, -270 }, size = { 760, 170 } },
                 HorizontalLayout { spacing = 40, childAlignment = "Center" } },
  children = { privacy, support },
}
local version = parts.ink { name = "Version", text = "Version", size = 42, at = { 0, -400 }, color = palette.road }
local close, closeButton = ui.animatedButton {
  name = "Close", icon = "close", style = "secondary", at = { 390, 470 }, size = { 150, 150 }, textSize = 96,
}
for _, piece in ipairs { pages, version } do rows[#rows + 1] = piece end

local screen = ui.view {
  as = SettingsScreen, time = 0.25,
  with = {
    closeButton = closeButton, vibrationButton = switches.Vibration, soundButton = switches.Sound,
    musicButton = switches.Music, gdprButton = privacy.components[2], supportButton = support.components[2],
    versionLabel = version.components[2],
  },
}

return ui.canvas {
  name = "Settings", view = screen,
  children = {
    parts.shade {},
    parts.card { size = { 900, 1020 }, at = { 0, 20 }, appear = 0.05, from = 0.6, children = rows },
    parts.ribbon {
      text = "SETTINGS", key = "SettingsTitle", at = { 0, 560 }, width = 620, top = "6FB4FF", bottom = palette.blue,
      tail = "2F6FD8", fold = "1F4FA0", lip = "2A5FC0", ink = "1F4FA0", appear = 0.15, from = 0.4,
    },
    close,
  },
}
