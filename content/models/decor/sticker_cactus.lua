return require("decor_catalogue").model("sticker_cactus")
