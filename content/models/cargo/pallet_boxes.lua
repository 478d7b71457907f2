-- A pallet of boxes for the forklift (see lib/pallets.lua).
return require("pallets").model("boxes")
