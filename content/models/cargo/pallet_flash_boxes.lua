-- The veil a pallet of boxes flashes as it locks into its slot.
return require("pallets").flashModel("boxes")
