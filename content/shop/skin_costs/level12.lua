return require("skin_catalogue").cost("level12")
