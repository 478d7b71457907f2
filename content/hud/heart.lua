-- One heart of the HUD's heart row, which the row builds once per point of health.
return (require "hud").heart()
