return LevelData { id = 39, scenePath = "levels/level_39", vehicles = { "Car" } }
