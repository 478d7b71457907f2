-- The street's light and finish. Colours of light are in squared-colour space, as the lighting maths uses them.
return RenderSettings {
  sun = { direction = {0.62, 0.72, -0.26}, color = {0.86, 0.74, 0.36}, castsShadows = true },
  ambientSky = {0.42, 0.48, 0.76},
  ambientGround = {0.62, 0.52, 0.46},
  wallShade = 0.66, wallShadeHeight = 1.5,
  fog = true, fogColor = "D5EEF8", fogStart = 48, fogEnd = 115, fogMaximum = 0.75,
  skyTop = "A8DDF7", skyHorizon = "C4E7F8",
  -- Auto takes one cached tap on a software driver and four live ones elsewhere.
  shadows = { quality = "Auto", caching = "Auto", resolution = 2048, distance = 40 },
  antiAliasing = "Auto",
}
