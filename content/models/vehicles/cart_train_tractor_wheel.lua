-- The cart train tractor's wheel.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").cartTrain.tractor

return parts.model(require("vehicle_bodies/cart_train_wheel")(dims.tyreRadius, dims.tyreWidth))
