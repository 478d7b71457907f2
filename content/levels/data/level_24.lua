return LevelData { id = 24, scenePath = "levels/level_24", vehicles = { "FireTruck" } }
