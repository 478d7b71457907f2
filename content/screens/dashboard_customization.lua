-- The dashboard customisation screen: category tabs, pages of cells and the action area over the 3D preview.
return require("garage_screen").screen()
