return require("skin_catalogue").cost("money1500")
