return require("decor_catalogue").icon("item_hula_bunny")
