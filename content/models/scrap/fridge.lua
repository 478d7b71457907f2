-- A piece of scrap for the bulldozer to push (lib/scrap.lua).
local scrap = require "scrap"

return scrap.fridgeModel()
