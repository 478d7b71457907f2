-- The bay a taxi or a bus pulls into at a stop: the vehicle's own parking rectangle, a little longer and wider, so
-- that stopping alongside the kerb is enough. The passenger step that makes it stands at the bay's middle.
return object {
  name = "PassengerStopBay",
  components = { ParkingHandler { triggerTemplate = "levels/parking_zone", additionalSize = { 0.8, 0, 1.6 } } },
}
