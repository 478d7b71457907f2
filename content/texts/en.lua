-- English, complete: every key that content or code uses. A test fails on any key that this table lacks.
return {
  AdvertReady = "Thanks for watching!",
  AdvertRewardedTitle = "Watch to the end for your reward",
  AdvertTitle = "A word from our sponsor",
  AdvertWait = "You can close this in {0}",
  ConsentTitle = "We keep your progress on this device only",
  RateAppTitle = "Enjoying Shiftwork?",
  SupportTitle = "Need a hand? Write to the team",
  summary_level_complete = "Level complete",
  summary_level_time = "Time left",
  summary_vehicle_health = "Vehicle unharmed",
  vehicle_car = "Car",
  vehicle_dump_truck = "Dump Truck",
  vehicle_euro_truck = "Truck",
  vehicle_police_car = "Police Car",
  vehicle_pickup = "Pickup",
}
