-- The veil a pallet of crates flashes as it locks into its slot.
return require("pallets").flashModel("crates")
