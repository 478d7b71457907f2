return LevelData { id = 14, scenePath = "levels/level_14", vehicles = { "CarCrane" } }
