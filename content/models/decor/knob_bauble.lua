return require("decor_catalogue").model("knob_bauble")
