return LevelData { id = 26, scenePath = "levels/level_26", vehicles = { "Bulldozer" } }
