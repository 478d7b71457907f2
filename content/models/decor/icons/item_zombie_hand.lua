return require("decor_catalogue").icon("item_zombie_hand")
