return require("decor_catalogue").template("item_duck_engineer")
