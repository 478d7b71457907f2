return require("decor_catalogue").cost("money500")
