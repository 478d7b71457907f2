-- The children's animator controller: the grown-ups' states on clips fitted to a child's build.
local people = require "people"
local states = require "character_states"

return states(people.builds.child)
