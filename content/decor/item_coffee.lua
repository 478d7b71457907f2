return require("decor_catalogue").template("item_coffee")
