return require("skin_catalogue").item("pickup_future")
