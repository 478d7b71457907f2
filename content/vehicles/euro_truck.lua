-- The tractor unit: the truck tuning on six wheels, and the semi-trailer's coupling at its fifth wheel. The cab and
-- the frame are separate hulls, kept clear of a coupled trailer's floor.
return (require "fleet").euroTruck()
