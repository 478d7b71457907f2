-- A vehicle of the vehicle customisation screen's list.
return require("vehicle_garage").vehicleCell()
