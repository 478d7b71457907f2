return require("skin_catalogue").cost("advert")
