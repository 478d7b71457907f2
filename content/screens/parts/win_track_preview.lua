-- The win screen's level-end content alone on the win screen's sky, for previews and tests.
local ui = require "interface"
local track = require "unlock_track"

local content = track.content()
local children = { ui.panel { name = "Sky", stretch = true, color = "62D2F5", bottom = "2B55C4" } }
for _, piece in ipairs(content) do children[#children + 1] = piece end
return ui.canvas { name = "WinTrackPreview", children = children }
