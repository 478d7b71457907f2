-- The win screen: its base with the level-end presentation of the star track, the money won and the ways on.
local content, starter = require("unlock_track").content()
return (require "win_screen") { content = content, unlockVehicleWinScreen = starter }
