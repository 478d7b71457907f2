-- A puff of air, for the coupling effects: a faceted ball, white, that the effect grows and fades.
return Model { shapes = { Icosphere { radius = { 0.5, 0.5, 0.5 }, subdivisions = 1, color = "FFFFFF" } } }
