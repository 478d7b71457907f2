-- Tap the lever to change direction.
return require("tutorial_parts").lesson { name = "ShiftingTutorial", as = ShiftingTutorial, type = "Shifting",
                                           key = "TutorialShifting", gesture = "tap", tilt = -14,
                                           bubbleOffset = { 0, 0.2, 0 }, handOffset = { 0, 0.14, 0 } }
