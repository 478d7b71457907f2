-- Every settings asset of the game, so that each is found by its type. A test checks that none is missing.
return AssetSingletonRegistry {
  singletons = {
    "settings/build_settings",
    "settings/damage_settings",
    "settings/fps_optimizer",
    "settings/game_settings",
    "settings/global_vehicle_settings",
    "settings/level_data_storage",
    "settings/movement_trajectory_settings",
    "settings/reward_controller",
    "settings/screen_storage",
    "settings/task_controller",
    "settings/quality_controller",
    "settings/vehicle_sound_settings",
    "settings/taptic_controller",
    "settings/game_feedbacks",
    "settings/currency_manager",
    "settings/shop_manager",
    "settings/vehicle_customize_controller",
    "settings/unlock_vehicle_controller",
    "settings/camera_preset_storage",
    "settings/vehicle_offer_controller",
    "settings/outline_manager",
    "settings/character_manager",
    -- cockpit decorations
    "settings/dashboard_decor_collection",
    "settings/dashboard_decoration_storage",
    "settings/dashboard_decorator_settings",
    -- the capsule machine and the pick-ups
    "settings/gachapon_controller",
    "settings/loot_box_item_storage",
    "settings/collectable_controller",
    -- The dashboard's lessons.
    "settings/tutorial_manager",
    "settings/stuck_tracker_settings",
    -- Effects where something is hit.
    "settings/object_storage",
    -- The town's traffic.
    "settings/traffic_manager",
  },
}
