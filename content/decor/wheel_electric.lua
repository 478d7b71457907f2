return require("decor_catalogue").template("wheel_electric")
