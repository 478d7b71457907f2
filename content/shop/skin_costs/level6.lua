return require("skin_catalogue").cost("level6")
