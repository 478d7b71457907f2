return require("skin_catalogue").cost("level2")
