return require("skin_catalogue").item("taxi_future")
