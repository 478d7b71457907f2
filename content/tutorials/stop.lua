-- Let go of the wheel to stop: the game all but stands still while the bubble is up. The hand stands on the
-- screen over the wheel, lifted off it.
return require("tutorial_parts").lesson { name = "StopTutorial", as = StopTutorial, type = "Stop", key = "TutorialStop",
                                           gesture = "push",
                                           bubbleOffset = { 0, 0.36, 0 }, handOffset = { 150, -470, 0 } }
