return LevelData { id = 8, scenePath = "levels/level_08", vehicles = { "Pickup", "EuroTruck" } }
