-- A page of 4 by 2 cells of the dashboard customisation screen.
return require("garage_screen").page()
