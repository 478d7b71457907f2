-- A combine harvester in its field: high over it and pitched down steeply, so that the field shows all round the
-- harvester whichever way it drives (away from the camera, towards it or turning at a headland), the header's whole
-- width, the cut swath and the standing corn above the dashboard, with the grain tank in view. The whole view is moved
-- 5 m back, so that the harvester rides above the middle of the picture with the field before and behind it.
return CameraPreset { type = "Tractor1", height = 32, radius = 9, offset = { y = 0, z = -5 } }
