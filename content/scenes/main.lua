-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"

local cover, coverTransition = fade()
local loadingScreen, loadingComponent = loading.screen { name = "MainLoadingScreen" }

-- Praise pops up over the game view, above the HUD and below the pages that follow a level.
local announcements = object { name = "Announcements" }
announcements.components = {
  UiRect { anchorMin = { 0.5, 0.68 }, anchorMax = { 0.5, 0.68 }, size = { 1000, 240 } },
  TemplatePool { template = "screens/announcer", settings = { startCount = 2, maxCount = 4 } },
}
local announcer = AnnouncerController {
  pool = announcements.components[2], announcerParent = announcements,
  texts = { "PraiseGreat", "PraiseAwesome", "PraiseNiceJob", "PraisePerfect", "PraiseSuper", "PraiseWellDone" },
}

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
        announcer,
      },
      children = {
        cover,
        object {
          name = "AnnouncementCanvas",
          components = {
            UiRect {}, Canvas { matchHeight = 0.5, sortingOrder = 20 }, CanvasGroup { blocksRaycasts = false },
          },
          children = { announcements },
        },
      },
    },
  },
}
