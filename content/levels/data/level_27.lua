return LevelData { id = 27, scenePath = "levels/level_27", vehicles = { "Crawler" } }
