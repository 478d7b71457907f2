return LevelData { id = 25, scenePath = "levels/level_25", vehicles = { "Bulldozer" } }
