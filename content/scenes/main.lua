-- The main scene: the services that live for the whole run, and the loading screen that stays up until the first
-- level is built. Levels load into it additively.
local loading = require "loading"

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

return scene {
  objects = {
    object { name = "AppManager", components = { AppManager { serviceTemplates = {} } } },
    object { name = "Audio", components = { audio } },
    (loading.screen { name = "MainLoadingScreen" }),
  },
}
