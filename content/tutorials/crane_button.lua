-- Press the button to take the load, or, over its place, to put it down.
return require("tutorial_parts").lesson {
  name = "CraneButtonTutorial", as = CraneButtonTutorial, type = "CraneButton", key = "TutorialCraneButton",
  gesture = "tap", tilt = -14,
  bubbleOffset = { 0, 0.2, 0 }, with = { downKey = "TutorialCraneDown", upKey = "TutorialCraneUp" },
}
