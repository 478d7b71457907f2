return LevelData { id = 11, scenePath = "levels/level_11", vehicles = { "LogTruck" } }
