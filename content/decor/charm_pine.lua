return require("decor_catalogue").template("charm_pine")
