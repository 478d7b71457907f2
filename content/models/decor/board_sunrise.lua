return require("decor_catalogue").model("board_sunrise")
