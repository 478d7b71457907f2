-- Lean the stick to move the crane over the load.
return require("tutorial_parts").lesson { name = "CraneJoystickTutorial", as = CraneJoystickTutorial,
                                           type = "CraneJoystick", key = "TutorialCraneJoystick", gesture = "push",
                                           bubbleOffset = { 0, 0.2, 0 } }
