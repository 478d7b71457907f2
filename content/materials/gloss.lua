-- Painted bodies: a sun highlight and a rim of sky.
return Material { kind = "gloss" }
