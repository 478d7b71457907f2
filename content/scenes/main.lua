-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"

local cover, coverTransition = fade()
local loadingScreen, loadingComponent = loading.screen { name = "MainLoadingScreen" }

local function stage(unlocks, levels)
  return { missions = { MainMission { levels = levels } }, completeLevelCount = #levels, unlockVehicleType = unlocks }
end

-- Tracked sounds count until a level is unloaded, finished ones too, so the limits are generous.
local function category(type, group, maxCount)
  return { type = type, mixerGroup = group, volumeParameterName = group .. "Volume", maxCount = maxCount }
end

local audio = AudioManagerPro {
  audioList = "audio/audio_list",
  mixer = "sounds/mixer",
  audioSourceTemplate = "audio/audio_source",
  audioCategories = {
    category("Music", "Music", 8),
    category("UI", "UI", 32),
    category("Effects", "Effects", 64),
    category("VehicleSound", "Sounds", 16),
    category("VehicleEngine", "Sounds", 16),
  },
}

-- Fades ease in and out; the music's stop stays short, since a renewal of the gameplay music waits half of it.
local easeInOut = { keys = { { time = 0, value = 0 }, { time = 1, value = 1 } } }
local function track(type, name)
  return { type = type, audioName = name, startDuration = 1.5, startCurve = easeInOut, stopDuration = 0.8,
           stopCurve = easeInOut }
end

local music = BackgroundMusicController {
  volumeInfo = { volume = { min = 0.3, max = 0.75 }, minDuration = 0.6, minCurve = easeInOut, maxDuration = 1,
                 maxCurve = easeInOut },
  musicInfos = { track("Gameplay", "music_play"), track("Main", "music_menu") },
}

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    object { name = "Audio", components = { audio, music } },
    object { name = "LevelManager", components = { LevelManager {} } },
    object { name = "GameManager", components = { GameManager {} } },
    object { name = "MissionManager", components = { MissionManager {
      missionsProgressInfos = { stage("None", { { id = 1 }, { id = 2 }, { id = 3 } }) },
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
