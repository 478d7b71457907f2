return require("decor_catalogue").template("sticker_ice_cream")
