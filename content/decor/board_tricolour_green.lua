return require("decor_catalogue").template("board_tricolour_green")
