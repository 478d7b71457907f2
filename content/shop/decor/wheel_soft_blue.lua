return require("decor_catalogue").shop_item("wheel_soft_blue")
