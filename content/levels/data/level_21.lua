return LevelData { id = 21, scenePath = "levels/level_21", vehicles = { "Car" } }
