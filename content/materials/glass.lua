-- Windows: glossy, with diagonal streaks.
return Material { kind = "glass" }
