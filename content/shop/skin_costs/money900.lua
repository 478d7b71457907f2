return require("skin_catalogue").cost("money900")
