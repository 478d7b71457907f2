-- A slatted crate of carrots, 1.2 by 0.9 m, banded in the crop's colour (made in lib/cargo).
return require("cargo").crateModel("carrots")
