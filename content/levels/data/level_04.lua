return LevelData { id = 4, scenePath = "levels/level_04", vehicles = { "PoliceCar" } }
