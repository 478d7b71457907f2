-- The picture of the cart train on the interface: the tractor with its first cart coupled behind it, all wheels in
-- place, which reads as the train in a small frame.
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").cartTrain

local function withWheels(body, wheels, radius, width, at)
  local group = { require("vehicle_bodies/" .. body)() }
  for _, wheel in ipairs(wheels) do
    local made = require("vehicle_bodies/cart_train_wheel")(radius, width)
    if wheel.mirrored then placing.mirror(made) end
    group[#group + 1] = placing.place({ position = wheel.position }, made)
  end
  return placing.place({ position = at }, group)
end

return parts.model {
  withWheels("cart_train_tractor", dims.tractor.wheels, dims.tractor.tyreRadius, dims.tractor.tyreWidth, { 0, 0, 0 }),
  withWheels("cart_train_cart", dims.cart.wheels, dims.cart.tyreRadius, dims.cart.tyreWidth,
             { 0, 0, -dims.tractorToCart }),
}
