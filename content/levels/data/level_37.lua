return LevelData { id = 37, scenePath = "levels/level_37", vehicles = { "Car" } }
