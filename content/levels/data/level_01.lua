return LevelData { id = 1, scenePath = "levels/level_01", vehicles = { "Car" } }
