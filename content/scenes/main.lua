-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"
local fade = require "fade"
local counters = require "counters"

local cover, coverTransition = fade()
local loadingScreen, loadingComponent = loading.screen { name = "MainLoadingScreen" }
local money, moneyCounter = counters.money()
-- The counters stand above the screens and below the fade.
local counterCanvas = Canvas { matchHeight = 0.5, sortingOrder = 150 }

-- Praise pops up over the game view, beneath every screen: the HUD leaves the middle of the view clear, and a
-- praise still fading when the level's last step is done stays under the win screen.
local announcements = object { name = "Announcements" }
announcements.components = {
  UiRect { anchorMin = { 0.5, 0.68 }, anchorMax = { 0.5, 0.68 }, size = { 1000, 240 } },
  TemplatePool { template = "screens/announcer", settings = { startCount = 2, maxCount = 4 } },
}
local announcer = AnnouncerController {
  pool = announcements.components[2], announcerParent = announcements,
  texts = { "PraiseGreat", "PraiseAwesome", "PraiseNiceJob", "PraisePerfect", "PraiseSuper", "PraiseWellDone" },
}

local function everyLevel(count)
  local levels = {}
  for id = 1, count do levels[id] = { id = id } end
  return levels
end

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

-- The level camera: it draws the street (the dashboard has a camera of its own) and follows the played vehicle at a
-- quick rate that settles softly, leading the view a little the way the vehicle goes.
local levelCamera = Camera {
  layers = {
    "Default", "Vehicle", "IgnoreRaycast", "ParkingSensor", "FinishZone",
    "CargoItem", "CargoContainer", "IgnoreProjector",
  },
  fieldOfView = 50,
  nearPlane = 0.5, farPlane = 400,
}
local cameraController = CameraController {
  mainCamera = levelCamera,
  startCameraPreset = "cameras/start_main",
  smoothSpeedY = 4,
  smoothSpeedXZMaxDistance = 3,
  smoothSpeedXZCurve = { keys = { { time = 0, value = 2, outTangent = 6 }, { time = 1, value = 8, inTangent = 6 } } },
  smoothLookAtDistance = 3,
  smoothLookAtCurve = { keys = { { time = 0, value = 3, outTangent = 7 }, { time = 1, value = 10, inTangent = 7 } } },
  stageTransition = { duration = 1, finishCallbackIn = 0.6 },
  useDirectionOffset = true,
  directionOffset = { targetType = "Velocity", forwardOffset = 2, backwardOffset = 1.5, sideOffset = 1,
                      increasePower = 0.8, decreasePower = 1.5, smoothPower = 5 },
}

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    object { name = "Audio", components = { audio, music } },
    object { name = "LevelCamera", position = { 0, 18, -22 }, rotation = { 30, 0, 0 },
             components = { levelCamera, cameraController } },
    object { name = "LevelManager", components = { LevelManager {} } },
    object { name = "GameManager", components = { GameManager {} } },
    object { name = "MissionManager", components = { MissionManager {
      missionsProgressInfos = {
        stage("PoliceCar", { { id = 1 }, { id = 2 }, { id = 3 }, { id = 36 }, { id = 37 } }),
        stage("DumpTruck", { { id = 4 }, { id = 40 } }),
        stage("EuroTruck", { { id = 5 } }),
        stage("Pickup", { { id = 6 }, { id = 7 }, { id = 38 } }),
        stage("LogTruck", { { id = 8 } }),
        stage("CarCrane", { { id = 9 }, { id = 10 }, { id = 11 }, { id = 12 } }),
        stage("TowTruck", { { id = 13 }, { id = 14 } }),
        stage("PickupRigidHitch", { { id = 15 }, { id = 16 } }),
        stage("Forklift", { { id = 17 }, { id = 18 } }),
        stage("FireTruck", { { id = 19 }, { id = 20 }, { id = 21 }, { id = 22 } }),
        stage("Bulldozer", { { id = 23 }, { id = 24 } }),
        stage("Crawler", { { id = 25 }, { id = 26 } }),
        stage("Taxi", { { id = 27 }, { id = 28 }, { id = 29 } }),
        stage("CityBus", { { id = 30 }, { id = 31 } }),
        stage("CartTrain", { { id = 32 }, { id = 33 } }),
        stage("SchoolBus", { { id = 34 }, { id = 35 } }),
        -- The last stage plays the market day, the getaway from the police and the school run once, then every
        -- level for ever; nobody earns what it asks.
        { missions = { MainMission { isCycle = false, levels = { { id = 39 }, { id = 41 }, { id = 42 } } },
                       MainMission { levels = everyLevel(42) } },
          completeLevelCount = 1000, unlockVehicleType = "None" },
      },
    } } },
    loadingScreen,
    object {
      name = "Interface",
      components = {
        ScreenManager {},
        TransitionManager { transitions = { coverTransition } },
        UiManager { loadingScreen = loadingComponent, canvas = counterCanvas, currencyCounters = { moneyCounter } },
        announcer,
      },
      children = {
        cover,
        object {
          name = "CounterCanvas",
          components = { UiRect {}, counterCanvas, CanvasGroup { blocksRaycasts = false } },
          children = { money },
        },
        object {
          name = "AnnouncementCanvas",
          components = {
            UiRect {}, Canvas { matchHeight = 0.5, sortingOrder = -1 }, CanvasGroup { blocksRaycasts = false },
          },
          children = { announcements },
        },
      },
    },
  },
}
