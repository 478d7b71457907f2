-- A pallet of sacks for the forklift (see lib/pallets.lua).
return require("pallets").model("sacks")
