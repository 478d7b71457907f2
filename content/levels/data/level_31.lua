return LevelData { id = 31, scenePath = "levels/level_31", vehicles = { "Taxi" } }
