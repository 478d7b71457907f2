-- A pallet of crates for the forklift (see lib/pallets.lua).
return require("pallets").model("crates")
