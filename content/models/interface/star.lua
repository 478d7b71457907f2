-- The star of the win screen and the unlock track: golden.
return (require "star_shape") { rim = "C9610F", face = "FFC02E", highlight = "FFEC85" }
