return LevelData { id = 5, scenePath = "levels/level_05", vehicles = { "DumpTruck" } }
