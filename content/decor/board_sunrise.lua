return require("decor_catalogue").template("board_sunrise")
