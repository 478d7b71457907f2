-- A balloon's paint.
return Material { kind = "gloss", color = "3688EE" }
