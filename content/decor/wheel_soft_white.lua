return require("decor_catalogue").template("wheel_soft_white")
