return require("decor_catalogue").cost("money1200")
