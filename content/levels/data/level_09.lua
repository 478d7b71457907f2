return LevelData { id = 9, scenePath = "levels/level_09", vehicles = { "LogTruck" } }
