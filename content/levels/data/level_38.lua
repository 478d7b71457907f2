return LevelData { id = 38, scenePath = "levels/level_38", vehicles = { "EuroTruck" } }
