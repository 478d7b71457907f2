-- Every traffic vehicle template; a spawner draws one of its kind at random.
return TrafficManager {
  trafficVehicles = {
    "traffic/hatch_blue", "traffic/hatch_mint", "traffic/sedan_red", "traffic/sedan_plum", "traffic/compact_yellow",
    "traffic/compact_coral", "traffic/van", "traffic/truck", "traffic/tram", "traffic/train",
  },
}
