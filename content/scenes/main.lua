-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"

local cover, coverTransition = fade()
local loadingScreen, loadingComponent = loading.screen { name = "MainLoadingScreen" }

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    loadingScreen,
    object {
      name = "Interface",
      components = {
        ScreenManager {},
        TransitionManager { transitions = { coverTransition } },
        UiManager { loadingScreen = loadingComponent },
      },
      children = { cover },
    },
  },
}
