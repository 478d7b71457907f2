-- A balloon's paint.
return Material { kind = "gloss", color = "EE3B3B" }
