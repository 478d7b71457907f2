return require("skin_catalogue").item("euro_truck_blue_flame")
