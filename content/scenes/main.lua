-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"

local cover, coverTransition = fade()

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    (loading.screen { name = "MainLoadingScreen" }),
    object {
      name = "Interface",
      components = { ScreenManager {}, TransitionManager { transitions = { coverTransition } } },
      children = { cover },
    },
  },
}
