return require("decor_catalogue").template("knob_rose")
