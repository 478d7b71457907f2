return require("decor_catalogue").shop_item("charm_dice_white")
