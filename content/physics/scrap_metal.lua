-- Scrap metal on earth and on steel: it grips enough to stay where the blade leaves it and slides, without bouncing,
-- while the blade pushes.
return PhysicsMaterial { friction = 0.5, bounce = 0 }
