return require("decor_catalogue").template("knob_soft_orange")
