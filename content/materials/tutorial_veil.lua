-- The tutorials' veil before the dashboard camera: unlit and translucent, drawn over everything already in the
-- picture, the street and the cockpit alike, and under the widget being taught, whose queue is raised past it.
return Material {
  kind = "unlit", color = "262B45B8",
  queue = 2010,
  state = { blend = "Alpha", depthWrite = false, depthTest = false, cull = "Off" },
}
