return require("decor_catalogue").model("item_bobble_dog")
