return require("decor_catalogue").model("wheel_diamond")
