return LevelData { id = 3, scenePath = "levels/level_03", vehicles = { "Car" } }
