-- A fallen person on the street: grips the ground, barely bounces.
return PhysicsMaterial { friction = 0.8, bounce = 0.05 }
