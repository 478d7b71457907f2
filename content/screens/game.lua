-- The in-level HUD: hearts and countdown along the top, settings and restart in the corner, and the task bubble.
return (require "hud").screen()
