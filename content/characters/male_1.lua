-- A person of the catalogue: see people.lua for the look.
local people = require "people"

return people.person(people.looks.Male_1)
