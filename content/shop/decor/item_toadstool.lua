return require("decor_catalogue").shop_item("item_toadstool")
