return require("decor_catalogue").shop_item("item_bobble_dog")
