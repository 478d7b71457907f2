-- The bay a cart train's tractor pulls into at a station: the tractor's own parking rectangle, a good deal longer and
-- a little wider, so that drawing up beside the platform is enough; its carts stand behind it, along the platform.
-- The cart-train step that makes it stands at the bay's middle.
return object {
  name = "CartTrainStopBay",
  components = { ParkingHandler { triggerTemplate = "levels/parking_zone", additionalSize = { 1.4, 0, 2.4 } } },
}
