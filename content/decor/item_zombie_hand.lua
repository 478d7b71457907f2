return require("decor_catalogue").template("item_zombie_hand")
