-- Turn the wheel: the hand swings round the rim.
return require("tutorial_parts").lesson { name = "SteeringTutorial", as = SteeringTutorial, type = "Steering",
                                           key = "TutorialSteering", gesture = "turn",
                                           bubbleOffset = { 0, 0.36, 0 }, handOffset = { 0, 0.24, 0 } }
