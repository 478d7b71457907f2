-- The light and finish of the dashboard's own camera: the street's ambient light, no fog at arm's length, and a
-- small shadow map of its own over the dash.
return RenderSettings {
  ambientSky = {0.42, 0.48, 0.76},
  ambientGround = {0.62, 0.52, 0.46},
  wallShadeHeight = 0,
  fog = false,
  shadows = { quality = "Auto", caching = "Live", resolution = 512, distance = 0.8 },
  antiAliasing = "Auto",
}
