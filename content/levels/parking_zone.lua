-- The finish zone of a parking step: a trigger box that the step sizes to its vehicle, and a green marker on the
-- ground, authored for a zone of 2 by 4 m and stretched to the zone's size.
local box = BoxCollider { trigger = true, size = {2.6, 2, 4.6}, center = {0, 1, 0} }
local marker = ParticleSystem {
  playOnStart = false, flatOnGround = true, duration = 1, rate = 2, maxParticles = 4,
  lifetime = {1, 1}, speed = {0, 0}, spread = 0, startSize = {2, 1, 4}, endSize = 1,
  startColor = "3CE05A", endColor = "3CE05A00", material = "materials/unlit",
}
local visual = ZoneVisual { mainEffect = marker, hideDelay = 0.3 }
return object {
  name = "ParkingZone", layer = "FinishZone",
  components = {
    box,
    DetectFinishZone {
      collider = box, colliderPadding = {0.3, 1, 0.3}, referenceSize = {2, 1, 4}, zoneVisual = visual,
    },
  },
  children = { object { name = "Visual", position = {0, 0.02, 0}, components = { visual, marker } } },
}
