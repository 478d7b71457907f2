return require("decor_catalogue").model("item_duck_engineer")
