return require("skin_catalogue").item("police_car_classic")
