-- The characters' states, on the clips of a build: `require "character_states"` gives the function that makes a
-- build's controller. "Idle" stands about in one of three variants, each character drawing its own and starting at a
-- point of its own; "Walking" is played at the walker's pace; "Sitting" is a passenger's seat; the idle kinds follow
-- "Specific_Idle" with "IdleType" set to their number.
local make_clips = require "character_clips"

return function(build)
  local clips = make_clips(build)
  local idleKinds = {
    { 1, "Digging", clips.digging }, { 2, "Drinking", clips.drinking }, { 3, "Happy", clips.happy },
    { 4, "LookingAround", clips.looking_around }, { 5, "OldMan", clips.old_man }, { 6, "Planting", clips.planting },
    { 7, "Sad", clips.sad }, { 8, "Salute", clips.salute }, { 9, "SittingOnGround", clips.sitting_ground },
    { 10, "SitOnChair", clips.sit_on_chair },
  }

  local states = {
    { name = "Idle", clips = { clips.idle_breathe, clips.idle_glance, clips.idle_weight },
      clipParameter = "IdleVariant",
      behaviours = {
        RandomChangedAnim { animCount = 3, changeAnimChance = 0.6, controllingParameter = "IdleVariant" },
        StartOnRandomTime {},
      } },
    { name = "Walking", clip = clips.walking },
    { name = "Sitting", clip = clips.sitting, behaviours = { StartOnRandomTime {} } },
  }
  local transitions = {
    { to = "Walking", conditions = { { parameter = "Walking" } }, duration = 0.15 },
    { to = "Idle", conditions = { { parameter = "Idle" } }, duration = 0.25 },
    { to = "Sitting", conditions = { { parameter = "Sitting" } }, duration = 0.3 },
  }
  for _, kind in ipairs(idleKinds) do
    states[#states + 1] = { name = kind[2], clip = kind[3], behaviours = { StartOnRandomTime {} } }
    transitions[#transitions + 1] = {
      to = kind[2], duration = 0.35,
      conditions = {
        { parameter = "Specific_Idle" }, { parameter = "IdleType", mode = "Equals", threshold = kind[1] },
      },
    }
  end

  return AnimatorController {
    parameters = {
      { name = "IdleType", kind = "Int" },
      { name = "IdleVariant", kind = "Float" },
      { name = "Specific_Idle", kind = "Trigger" },
      { name = "Sitting", kind = "Trigger" },
      { name = "Walking", kind = "Trigger" },
      { name = "Idle", kind = "Trigger" },
    },
    states = states,
    transitions = transitions,
    defaultState = "Idle",
  }
end
