return require("decor_catalogue").shop_item("sticker_gear")
