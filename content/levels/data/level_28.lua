return LevelData { id = 28, scenePath = "levels/level_28", vehicles = { "Crawler" } }
