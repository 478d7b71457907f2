-- The first scene: it brings the publisher's services up, applies the remote configuration and loads the main
-- scene, while the loading bar fills.
local loading = require "loading"

local screen, screenComponent = loading.screen()

return scene {
  objects = {
    screen,
    object {
      name = "Loading",
      components = { LoadingManager { mainScene = "scenes/main", loadingScreen = screenComponent } },
    },
  },
}
