return require("decor_catalogue").template("item_pumpkin")
