-- The Cart Train as the unlock screen presents it: the tractor and its first cart, turned three-quarters towards the
-- player, tractor first.
return object {
  name = "CartTrainPreview",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UiModel { model = "models/vehicles/icons/cart_train", rotation = { 28, 225, 0 }, fill = 1 },
    VehicleUnlockPreview { type = "CartTrain" },
  },
}
