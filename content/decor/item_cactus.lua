return require("decor_catalogue").template("item_cactus")
