return require("decor_catalogue").model("charm_lantern")
