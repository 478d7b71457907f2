return require("decor_catalogue").template("charm_dice_pink")
