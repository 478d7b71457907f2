return require("decor_catalogue").model("item_coffee")
