-- The bay a tow-bar pickup parks in with a car on its bar: the pickup's own rectangle, lengthened by the bar and the
-- car behind it (9.6 m in all) and widened a little. The step that makes it stands at the pair's middle, 2.7 m behind
-- the pickup's.
return object {
  name = "TowDropBay",
  components = { ParkingHandler { triggerTemplate = "levels/parking_zone", additionalSize = { 1.2, 0, 6.6 } } },
}
