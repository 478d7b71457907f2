-- The veil a pallet of sacks flashes as it locks into its slot.
return require("pallets").flashModel("sacks")
