return LevelData { id = 20, scenePath = "levels/level_20", vehicles = { "Forklift" } }
