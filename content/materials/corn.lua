-- Standing corn: the stalks shader reads the field's mask under each stalk and bends or sinks it; both faces of a
-- blade are drawn.
return Material { kind = "stalks", state = { cull = "Off" } }
