-- A pallet's place in a slot: yellow brackets at the corners of its footprint.
return require("pallets").placeModel()
