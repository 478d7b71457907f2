return LevelData { id = 18, scenePath = "levels/level_18", vehicles = { "PickupRigidHitch" } }
