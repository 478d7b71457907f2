return LevelData { id = 10, scenePath = "levels/level_10", vehicles = { "LogTruck" } }
