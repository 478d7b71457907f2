-- A cell of the dashboard customisation screen's pages.
return require("garage_screen").cell()
