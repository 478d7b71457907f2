-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    (loading.screen { name = "MainLoadingScreen" }),
  },
}
