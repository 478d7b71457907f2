-- One open cart of the cart train (vehicle_bodies/cart_train_cart); its wheels are cart_train_cart_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/cart_train_cart")())
