-- The semi-trailer: a 6 t box on two axles, loaded towards them, its front on the landing stand while it stands alone
-- and on the tractor's fifth wheel while it is towed. Coupled, the stand rises out of the way; coupling and
-- uncoupling puff at the king pin and flash the box white for a second.
return (require "fleet").semiTrailer()
