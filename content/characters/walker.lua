-- A pedestrian of the town without a route of its own: the one the benches walk in crowds.
local walkers = require "town_people"

return (walkers.person { look = "Male_1" })
