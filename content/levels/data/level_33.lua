return LevelData { id = 33, scenePath = "levels/level_33", vehicles = { "CityBus" } }
