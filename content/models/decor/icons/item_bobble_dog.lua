return require("decor_catalogue").icon("item_bobble_dog")
