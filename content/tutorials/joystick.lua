-- Lean the stick to aim the water.
return require("tutorial_parts").lesson { name = "JoystickTutorial", as = JoystickTutorial, type = "Joystick",
                                           key = "TutorialJoystick", gesture = "push",
                                           bubbleOffset = { 0, 0.2, 0 } }
