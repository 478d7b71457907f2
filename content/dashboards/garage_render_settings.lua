-- The light and sky behind the dashboards of the customisation screen's preview: the win screen's blue, deeper at
-- the top, with the dashboards' own ambient light and a small shadow map over the one in view.
return RenderSettings {
  ambientSky = {0.42, 0.48, 0.76},
  ambientGround = {0.62, 0.52, 0.46},
  wallShadeHeight = 0,
  fog = false,
  skyTop = "2F6FE0",
  skyHorizon = "7DBDF7",
  shadows = { quality = "Auto", caching = "Live", resolution = 512, distance = 1.2 },
  antiAliasing = "Auto",
}
