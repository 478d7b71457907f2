-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"

local cover, coverTransition = fade()
local loadingScreen, loadingComponent = loading.screen { name = "MainLoadingScreen" }

local function stage(unlocks, levels)
  return { missions = { MainMission { levels = levels } }, completeLevelCount = #levels, unlockVehicleType = unlocks }
end

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    object { name = "LevelManager", components = { LevelManager {} } },
    object { name = "GameManager", components = { GameManager {} } },
    object { name = "MissionManager", components = { MissionManager {
      missionsProgressInfos = { stage("None", { { id = 1 } }) },
    } } },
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
