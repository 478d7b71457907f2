-- The grown-ups' animator controller.
local people = require "people"
local states = require "character_states"

return states(people.builds.grown)
