return require("skin_catalogue").cost("money600")
