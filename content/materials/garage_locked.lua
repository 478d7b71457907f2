-- A decoration not owned yet, on its cell: its picture mostly grey, a hint of its colours left.
return Material { kind = "gloss", floats = { _GrayscaleFactor = 0.85 } }
