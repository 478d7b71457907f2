-- Hold the down button to set the pallet down in its place.
return require("tutorial_parts").lesson { name = "ForkliftButtonDownTutorial", as = ForkliftButtonDownTutorial,
                                           type = "ForkliftDown", key = "TutorialForkliftDown", gesture = "hold",
                                           bubbleOffset = { 0, 0.16, 0 } }
