-- Turn the wheel: the hand swings round the rim.
return require("tutorial_parts").lesson { name = "SteeringTutorial", as = SteeringTutorial, type = "Steering",
                                           key = "TutorialSteering", gesture = "turn" }
