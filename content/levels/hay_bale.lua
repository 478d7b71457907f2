-- A round bale as the harvester packs it: a loose body that rolls out of the bale door and settles in the stubble.
return object {
  name = "HayBale",
  components = {
    Body { mass = 250, drag = 0.2, angularDrag = 1.5 },
    BoxCollider { size = { 1.2, 1.15, 1.15 }, center = { 0, 0.6, 0 }, friction = 0.9 },
    AudioSource { clip = "sounds/machinery/bale_drop", group = "Effects", spatial = true, playOnStart = true },
  },
  children = { object { name = "Bale", position = { 0, 0.6, 0 },
                        components = { MeshRenderer { model = "models/cargo/hay_bale" } } } },
}
