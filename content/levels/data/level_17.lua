return LevelData { id = 17, scenePath = "levels/level_17", vehicles = { "PickupRigidHitch" } }
