return require("skin_catalogue").item("fire_truck_heritage")
