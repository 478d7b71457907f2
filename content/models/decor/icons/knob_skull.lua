return require("decor_catalogue").icon("knob_skull")
