-- The win screen. Its content, the level-end presentation of the unlock track, is added where it is built.
return (require "win_screen")()
