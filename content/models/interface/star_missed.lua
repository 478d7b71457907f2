-- A star the level did not earn, on the win screen: the same star in the dusk blue of the screen's sky, so that it
-- reads as an empty place beside the golden ones.
return (require "star_shape") { rim = "1E3C8C", face = "4A6CC4", highlight = "6384D6" }
