return require("decor_catalogue").shop_item("wheel_leopard")
