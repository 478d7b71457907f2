return LevelData { id = 16, scenePath = "levels/level_16", vehicles = { "TowTruck" } }
