-- The wheel of a cart of the cart train.
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").cartTrain.cart

return parts.model(require("vehicle_bodies/cart_train_wheel")(dims.tyreRadius, dims.tyreWidth))
