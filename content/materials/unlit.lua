-- Lamps and signs that give their own light.
return Material { kind = "unlit" }
