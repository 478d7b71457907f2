-- The player's first car: the car tuning as it stands.
return (require "fleet").car()
