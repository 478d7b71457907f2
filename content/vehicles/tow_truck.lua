-- The tow truck: the truck tuning on six wheels, with a boom behind its cab whose jaw frame lifts a broken-down car.
return (require "fleet").towTruck()
