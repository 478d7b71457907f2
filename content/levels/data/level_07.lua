return LevelData { id = 7, scenePath = "levels/level_07", vehicles = { "EuroTruck" } }
