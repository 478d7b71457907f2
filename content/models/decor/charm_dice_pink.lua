return require("decor_catalogue").model("charm_dice_pink")
