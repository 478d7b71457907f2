-- Hold the up button to lift the pallet; the forklift stands still meanwhile.
return require("tutorial_parts").lesson { name = "ForkliftButtonUpTutorial", as = ForkliftButtonUpTutorial,
                                           type = "ForkliftUp", key = "TutorialForkliftUp", gesture = "hold",
                                           bubbleOffset = { 0, 0.16, 0 } }
