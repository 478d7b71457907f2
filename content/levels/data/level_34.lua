return LevelData { id = 34, scenePath = "levels/level_34", vehicles = { "CartTrain" } }
