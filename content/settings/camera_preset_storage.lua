-- The camera presets that steps, triggers and actions name.
return CameraPresetStorage {
  assets = {
    "cameras/car_1", "cameras/car_2", "cameras/car_low_height", "cameras/euro_truck_1", "cameras/euro_truck_2",
    "cameras/far_low", "cameras/log_truck_1", "cameras/log_truck_2", "cameras/crane_top_down",
    "cameras/car_evacuation",
    "cameras/forklift_1", "cameras/forklift_2",
    "cameras/tow_bar_tow",
    "cameras/fire_truck_1", "cameras/fire_truck_2",
    "cameras/tractor_1",
    "cameras/bus_1",
    "cameras/cart_train",
  },
}
