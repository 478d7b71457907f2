-- The reward for a newly unlocked vehicle: rays behind the vehicle on its stage, "NEW VEHICLE!", its name on a panel
-- in its own colours, and the claim button that lets the win flow go on.
local palette = require "palette"
local track = require "unlock_track"
local ui = require "interface"

local claim, claimView = track.button { name = "Claim", label = "CLAIM", at = { 0, -700 }, size = { 640, 210 } }
local stage = object { name = "Vehicle", components = { UiRect { position = { 0, 190 }, size = { 920, 640 } } } }
local nameText = Text { text = "", fontSize = 92, color = "FFFFFF", outlineWidth = 7, outlineColor = palette.ink,
                        autoSize = true, minSize = 50 }
local namePanel = UiImage { color = palette.red, cornerRadius = 60, borderWidth = 8, borderColor = "FFFFFF" }
local nameShadow = DropShadow { offset = { 0, -18 }, softness = 0, color = "B82238" }

local screen = ui.view { as = UnlockVehicleScreen, time = 0.3, with = {
  claimButton = claimView, showButtonDelay = 1.2, vehicleNameText = nameText, mainVehicleNameImage = namePanel,
  shadowVehicleNameImage = nameShadow, rewardItemRoot = stage,
  previewTemplates = { "screens/previews/car", "screens/previews/pickup", "screens/previews/police_car",
                       "screens/previews/dump_truck", "screens/previews/euro_truck", "screens/previews/log_truck",
                       "screens/previews/car_crane",
                       "screens/previews/forklift",
                       "screens/previews/pickup_rigid_hitch",
                       "screens/previews/fire_truck",
                       "screens/previews/harvester",
                       "screens/previews/bulldozer",
                       "screens/previews/taxi", "screens/previews/city_bus",
                       "screens/previews/cart_train",
                       "screens/previews/school_bus" },
} }

local rays = {}
for i = 0, 11 do
  rays[#rays + 1] = object { name = "Ray" .. i, rotation = { 0, 0, i * 30 }, components = {
    UiRect { pivot = { 0.5, 0 }, size = { 150, 1500 } },
    UiImage { color = "FFFFFF1A", useGradient = true, bottomColor = "FFFFFF00", cornerRadius = 70 },
  } }
end

return ui.canvas { name = "UnlockVehicle", view = screen, order = 200, children = {
  ui.panel { name = "Sky", stretch = true, color = "62D2F5", bottom = "2B55C4" },
  object { name = "Rays", components = { UiRect { position = { 0, 120 }, size = { 10, 10 } } }, children = rays },
  ui.label { text = "NEW VEHICLE!", size = 120, at = { 0, 680 }, outline = "8E1630", color = palette.yellow },
  object { name = "Stage", components = {
    UiRect { position = { 0, 30 }, size = { 820, 820 } },
    UiModel { model = "models/interface/podium", rotation = { 28, 180, 0 }, fill = 1 },
  } },
  stage,
  object { name = "NamePanel", components = { UiRect { position = { 0, -380 }, size = { 720, 170 } }, namePanel,
                                              nameShadow },
           children = { object { name = "Name", components = { UiRect { size = { 640, 140 } }, nameText } } } },
  claim,
} }
