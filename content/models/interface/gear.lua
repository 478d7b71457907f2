-- The Gears' icon: a chunky yellow cog of eight teeth with an orange face and a dark hub, facing +x like the star,
-- 2 m across.
local cog = require "cog"

return Model {
  materials = { "materials/gloss" },
  shapes = {
    Profile { points = cog.teeth(1), width = 0.4, bevel = 0.03, color = "FFC72E" },
    Profile { points = cog.disc(0.53), width = 0.04, offset = 0.21, color = "FF8A24" },
    Profile { points = cog.disc(0.28), width = 0.04, offset = 0.23, color = "8A4A12" },
  },
}
