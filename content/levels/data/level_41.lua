return LevelData { id = 41, scenePath = "levels/level_41", vehicles = { "Car" } }
