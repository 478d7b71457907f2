-- The dashboard's lessons: one template of each kind, and which level opens with which. The first car level teaches
-- holding the wheel; the zones of the next two teach steering, stopping and the lever where each is needed.
-- The first jaw crane, truck crane and tow truck levels walk through the crane job, the first forklift level the
-- fork's job, and the first fire level the water gun's stick.
return TutorialManager {
  tutorials = {
    "tutorials/driving", "tutorials/steering", "tutorials/shifting", "tutorials/joystick",
    "tutorials/crane_joystick", "tutorials/crane_button", "tutorials/crane_dashboard", "tutorials/forklift_up",
    "tutorials/forklift_down", "tutorials/forklift_dashboard", "tutorials/stop",
  },
  tutorialInfos = {
    { levelLink = { id = 1 }, type = "Driving" },
    { levelLink = { id = 9 }, type = "CraneDashboard" },
    { levelLink = { id = 13 }, type = "CraneDashboard" },
    { levelLink = { id = 15 }, type = "CraneDashboard" },
    { levelLink = { id = 19 }, type = "ForkliftDashboard" },
    { levelLink = { id = 23 }, type = "Joystick" },
  },
}
