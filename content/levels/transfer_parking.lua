-- The parking step a car carrier makes for each car that drives onto or off its decks: the usual bay, sized to the
-- car, which the carrier's transfer mode starts and winds down itself.
return object {
  name = "TransferParking",
  components = { ParkingHandler { triggerTemplate = "levels/parking_zone" } },
}
