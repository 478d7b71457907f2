return require("decor_catalogue").model("sticker_pirate_flag")
