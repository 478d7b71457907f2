-- Every level asset of the game, found by id.
return LevelDataStorage {
  loadingScene = "scenes/boot",
  gameScene = "scenes/main",
  levelDatas = { "levels/data/level_01", "levels/data/level_02", "levels/data/level_03", "levels/data/level_04",
    "levels/data/level_05", "levels/data/level_06", "levels/data/level_07", "levels/data/level_08",
    "levels/data/level_09", "levels/data/level_10", "levels/data/level_11", "levels/data/level_12",
    "levels/data/level_13", "levels/data/level_14",
    "levels/data/level_15", "levels/data/level_16",
    "levels/data/level_17", "levels/data/level_18",
    "levels/data/level_19", "levels/data/level_20",
    "levels/data/level_21", "levels/data/level_22",
    -- The fire truck.
    "levels/data/level_23", "levels/data/level_24",
    -- The bulldozer.
    "levels/data/level_25", "levels/data/level_26",
    -- The combine harvester.
    "levels/data/level_27", "levels/data/level_28", "levels/data/level_29",
    -- The taxi and the city bus.
    "levels/data/level_30", "levels/data/level_31", "levels/data/level_32", "levels/data/level_33",
    -- The cart train.
    "levels/data/level_34", "levels/data/level_35",
    -- The school bus.
    "levels/data/level_42",
    -- Traffic: lights, a tram line and a level crossing.
    "levels/data/level_36", "levels/data/level_37", "levels/data/level_38",
    -- The chases: following a getaway car, and losing the police.
    "levels/data/level_40", "levels/data/level_41" },
}
