return require("decor_catalogue").template("sticker_cactus")
