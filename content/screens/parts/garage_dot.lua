-- A dot of the dashboard customisation screen's page counter.
return require("garage_screen").dot()
