-- The soft dark veil of a tutorial: it hangs before the dashboard camera, on the dashboard's layer, and fades in and
-- out in real time, so that it comes and goes also while the Stop lesson holds the game still.
local tweens = require "tweens"

local veil = MeshRenderer { model = "models/interface/tutorial_veil", castShadows = false, receiveShadows = false }
local fade = VeltweenShaderColor { renderers = { veil }, propertyName = "color", startColor = "262B4500",
                                   endColor = "262B45B8", duration = 0.3, easingMethod = "EaseOut",
                                   easingType = "Quadratic" }
local timeline = tweens.timeline { entries = { fade }, ignoreTimeScale = true }
local animation = SingleTweenAnimation { tweenAnimation = timeline }

return object {
  name = "TutorialFadePanel", layer = "VehicleDashboard",
  components = { FadePanel { animation = animation }, veil, fade, timeline, animation },
}
