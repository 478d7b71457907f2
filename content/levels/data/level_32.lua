return LevelData { id = 32, scenePath = "levels/level_32", vehicles = { "CityBus" } }
