return require("decor_catalogue").model("item_hula_bunny")
