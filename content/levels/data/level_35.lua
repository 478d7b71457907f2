return LevelData { id = 35, scenePath = "levels/level_35", vehicles = { "CartTrain" } }
