return require("decor_catalogue").template("item_hula_bunny")
