return LevelData { id = 30, scenePath = "levels/level_30", vehicles = { "Taxi" } }
