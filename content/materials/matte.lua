-- Most of the world: lit, shadowed, no highlight.
return Material { kind = "matte" }
