-- The police car: a quicker car with a light bar whose red and blue lamps flash in turn with the siren, switched by
-- "switch_lights". They come on by themselves the first time its drive dashboard appears.
return (require "fleet").policeCar()
