return require("decor_catalogue").model("item_zombie_hand")
