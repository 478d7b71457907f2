return require("decor_catalogue").model("wheel_soft_yellow")
