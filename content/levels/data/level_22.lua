return LevelData { id = 22, scenePath = "levels/level_22", vehicles = { "Car" } }
