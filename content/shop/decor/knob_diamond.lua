return require("decor_catalogue").shop_item("knob_diamond")
