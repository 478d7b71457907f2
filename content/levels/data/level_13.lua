return LevelData { id = 13, scenePath = "levels/level_13", vehicles = { "CarCrane" } }
