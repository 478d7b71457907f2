-- The cart train's tractor (vehicle_bodies/cart_train_tractor); its wheels are cart_train_tractor_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/cart_train_tractor")())
