return LevelData { id = 15, scenePath = "levels/level_15", vehicles = { "TowTruck" } }
