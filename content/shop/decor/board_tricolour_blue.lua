return require("decor_catalogue").shop_item("board_tricolour_blue")
