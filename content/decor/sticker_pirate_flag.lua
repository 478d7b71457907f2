return require("decor_catalogue").template("sticker_pirate_flag")
