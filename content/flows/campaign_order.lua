-- A level order drawn for the campaign's vehicles in the order the star track unlocks them: each vehicle's first
-- levels, then levels that use only the vehicles unlocked so far, and every other level at the end. Run it with
-- `designer flow build flows/campaign_order`; the same seed always draws the same order.
local function levels(...)
  local list = {}
  for i, id in ipairs({ ... }) do list[i] = string.format("levels/data/level_%02d", id) end
  return list
end

return LevelFlowBuilder {
  seed = 22,
  vehicleInfos = {
    { vehicleType = "Car", startLevels = levels(1, 2), levelCount = 3 },
    { vehicleType = "PoliceCar", startLevels = levels(4), levelCount = 1 },
    { vehicleType = "DumpTruck", startLevels = levels(5), levelCount = 1 },
    { vehicleType = "EuroTruck", startLevels = levels(6), levelCount = 2 },
    { vehicleType = "EuroTruckWithTrailer", levelCount = 1 },
    { vehicleType = "Pickup", levelCount = 2 },
    { vehicleType = "LogTruck", levelCount = 2 },
  },
}
