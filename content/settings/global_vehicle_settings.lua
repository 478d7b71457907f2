-- Drive tuning shared by every vehicle. Vehicles live on the layer "Vehicle", so that no wheel ray finds its own
-- vehicle, a trailer or a tower; trigger zones sit on "IgnoreRaycast", which wheel rays always pass through.
return GlobalVehicleSettings {
  speedMultiplier = 1,
  stopPowerMultiplier = 1,
  stopDurationMultiplier = 1,
  inputIgnoreDuration = 0.3,
  wheelData = { scanIgnoreLayers = { "IgnoreRaycast", "Vehicle" } },
  brakesData = { duration = 0.5 },  -- along the default straight stop curve
  steeringData = { speed = 180 },   -- and the default straight steering curve
}
