-- The pickup with a tow bar: a beam from a receiver under its rear bumper to a clamp that grips a broken-down car.
return (require "fleet").pickupRigidHitch()
