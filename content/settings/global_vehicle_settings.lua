-- Drive tuning shared by every vehicle. Vehicles live on the layer "Vehicle", so that no wheel ray finds its own
-- vehicle, a trailer or a tower; wheel rays pass through trigger zones ("IgnoreRaycast", "FinishZone") and parking
-- sensors too. A finish zone meets nothing but parking sensors, so that a vehicle counts as parked by its sensors
-- alone. Cargo lying about ("CargoItem") rests on the ground, on vehicles and on other cargo; a load on a crane
-- ("IgnoreProjector"), a cargo zone's area ("CargoContainer") and the surfaces under a hook's travel ("HeightDetector")
-- meet nothing: the cranes find them by casts alone, and a hanging load never shoves its crane. Wheel rays pass through
-- all three, and through the forklift's zones ("ForkliftZone"). A car's hull stands on "CarCollider", which meets
-- everything "Vehicle" does; a car carrier switches it off while the car rides on a deck. A fire's box ("Fire")
-- meets nothing either: the water gun finds it by its cast.
return GlobalVehicleSettings {
  speedMultiplier = 1,
  stopPowerMultiplier = 1,
  stopDurationMultiplier = 1,
  inputIgnoreDuration = 0.3,
  wheelData = {
    scanIgnoreLayers = {
      "IgnoreRaycast", "Vehicle", "ParkingSensor", "FinishZone", "CargoContainer", "HeightDetector", "IgnoreProjector",
      "CarCollider", "ForkliftZone",
      -- What a fire's stream finds it by.
      "Fire",
    },
  },
  brakesData = { duration = 0.5 },  -- along the default straight stop curve
  steeringData = { speed = 180 },   -- and the default straight steering curve
  layerCollisions = {
    { layer = "FinishZone", collidesWith = { "ParkingSensor" } },
    { layer = "CargoItem", collidesWith = { "Default", "Vehicle", "CargoItem", "CarCollider" } },
    { layer = "IgnoreProjector", collidesWith = {} },
    { layer = "CargoContainer", collidesWith = {} },
    { layer = "HeightDetector", collidesWith = {} },
    -- The forklift's trigger zones (under and over its fork, on a pallet's top, a pallet's slot) meet what is solid
    -- about, and a pallet riding on the fork.
    { layer = "ForkliftZone", collidesWith = { "Default", "Vehicle", "CargoItem", "IgnoreProjector" } },
    { layer = "Fire", collidesWith = {} },
    -- The stop lines of traffic lights and blockers, which only the traffic's obstacle checks see.
    { layer = "TrafficStop", collidesWith = {} },
  },
}
