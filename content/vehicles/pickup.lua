-- The pickup: a car a little heavier and stronger, on stiffer springs, with a longer body.
return (require "fleet").pickup()
