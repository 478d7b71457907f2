-- The dump truck: the truck tuning on six wheels, with a tipping body that "dumpbody_lift" raises over three seconds
-- to its full angle and lowers again, the pump sounding while it moves.
return (require "fleet").dumpTruck()
