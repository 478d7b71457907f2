return LevelData { id = 2, scenePath = "levels/level_02", vehicles = { "Car" } }
