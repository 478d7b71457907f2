return require("decor_catalogue").model("board_tricolour_blue")
