return require("decor_catalogue").template("item_bobble_dog")
