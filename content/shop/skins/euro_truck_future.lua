return require("skin_catalogue").item("euro_truck_future")
