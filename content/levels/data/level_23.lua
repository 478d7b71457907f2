return LevelData { id = 23, scenePath = "levels/level_23", vehicles = { "FireTruck" } }
