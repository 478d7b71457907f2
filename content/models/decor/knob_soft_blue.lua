return require("decor_catalogue").model("knob_soft_blue")
