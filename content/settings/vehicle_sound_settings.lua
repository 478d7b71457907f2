-- Every vehicle sound. An engine's idle loop is pitched from the low end of its range at rest up to its own pitch
-- with the throttle held; its start overlaps the idle's fade-in and fades out once the engine has caught. The crane's
-- motor runs from the low end of its range while the hook stands to the top while it moves at full speed.
local function engine(type, name, fields)
  fields.type = type
  fields.startEngine = { clip = "sounds/engines/" .. name .. "_start", volume = 0.9 }
  fields.idleEngine = { clip = "sounds/engines/" .. name .. "_idle", volume = 0.6 }
  fields.stopEngine = { clip = "sounds/engines/" .. name .. "_stop", volume = 0.9 }
  fields.backward = { clip = "sounds/machinery/reverse_beeper", volume = 0.5 }
  return fields
end

return VehicleSoundSettings {
  soundInfos = {
    engine("Car", "car", { idlePitchRange = { min = 0.7, max = 1 }, startEngineDuration = 1.5 }),
    engine("Truck", "truck", { idlePitchRange = { min = 0.7, max = 1 }, startEngineDuration = 1.9 }),
    engine("Tractor", "harvester", { idlePitchRange = { min = 0.75, max = 1.05 }, startEngineDuration = 2.0 }),
    -- The bulldozer's diesel, on the sound type that no other vehicle takes.
    engine("Default", "bulldozer", { idlePitchRange = { min = 0.75, max = 1.15 }, startEngineDuration = 2.0 }),
  },
  smoothingRange = { min = 0.06, max = 0.12 },
  downSmoothing = 0.04,
  playBackwardDelay = 0.3,
  startEngineDelay = 0.1,
  stopEngineDelay = 0,
  engineFadeDuration = 1.2,
  stopDuration = 0.6,
  craneSound = { clip = "sounds/machinery/crane_motor", volume = 0.55 },
  craneWinchSound = { clip = "sounds/machinery/crane_winch", volume = 0.5 },
  cranePitchRange = { min = 0.8, max = 1.25 },
  -- The winch lower paying out and higher hauling in; the tow truck's frame spreading and closing higher still.
  downWinchPitch = 0.85,
  upWinchPitch = 1.15,
  changeSizePitch = 1.35,
  forkliftSound = { clip = "sounds/machinery/forklift_mast", volume = 0.5 },
  fireTruckSound = { clip = "sounds/machinery/fire_pump", volume = 0.6 },
}
