return LevelData { id = 40, scenePath = "levels/level_40", vehicles = { "PoliceCar" } }
