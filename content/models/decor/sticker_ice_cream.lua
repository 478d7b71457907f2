return require("decor_catalogue").model("sticker_ice_cream")
