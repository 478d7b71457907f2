return LevelData { id = 12, scenePath = "levels/level_12", vehicles = { "LogTruck" } }
