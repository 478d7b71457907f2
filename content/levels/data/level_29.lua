return LevelData { id = 29, scenePath = "levels/level_29", vehicles = { "Crawler" } }
