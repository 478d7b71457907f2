return LevelData { id = 19, scenePath = "levels/level_19", vehicles = { "Forklift" } }
