return require("decor_catalogue").cost("level3")
