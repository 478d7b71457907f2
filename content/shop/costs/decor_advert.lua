return require("decor_catalogue").cost("advert")
