-- A pine log 4.2 m long lying along x, its bark ridged and its cut ends ringed (made in lib/cargo).
return require("cargo").logModel("pine")
