-- A balloon's paint.
return Material { kind = "gloss", color = "FFC72E" }
