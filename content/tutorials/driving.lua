-- Hold the wheel to drive: the hand presses on the rim and stays.
return require("tutorial_parts").lesson { name = "DrivingTutorial", as = DrivingTutorial, type = "Driving",
                                           key = "TutorialDriving", gesture = "hold",
                                           bubbleOffset = { 0, 0.36, 0 }, handOffset = { 0, 0.24, 0 } }
