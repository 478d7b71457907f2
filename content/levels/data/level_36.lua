return LevelData { id = 36, scenePath = "levels/level_36", vehicles = { "Car" } }
