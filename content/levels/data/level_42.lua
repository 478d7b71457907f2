return LevelData { id = 42, scenePath = "levels/level_42", vehicles = { "SchoolBus" } }
