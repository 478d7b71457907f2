-- A broken-down car to tow, its bonnet up and its hazard lamps flashing.
return (require "fleet").brokenCar()
