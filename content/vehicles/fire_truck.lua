-- The fire truck: a red cab with a light bar and siren, a locker body with a ladder, a water gun on its roof.
return (require "fleet").fireTruck()
