-- One category's pages, dots and action area on the dashboard customisation screen.
return require("garage_screen").categoryView()
