-- The pickup's tow bar folded at rest, in the pickup's space: a builder for pictures.
return require("vehicle_bodies/pickup_tow_bar").assembly
