return LevelData { id = 6, scenePath = "levels/level_06", vehicles = { "EuroTruck" } }
