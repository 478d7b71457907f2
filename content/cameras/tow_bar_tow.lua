-- Towing a car on the bar: the street camera aimed 6 m behind the pickup's middle, at the pair's, so that the towed
-- car stays clear of the dashboard and the bay ahead shows above the pair.
return CameraPreset { type = "CarEvacuation2", height = 25, radius = 25, offset = { y = 0, z = -6 } }
