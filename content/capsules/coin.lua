-- One Gear flying from the counter into the machine's slot: the cog pops in, spinning as it goes.
local machine = require "capsule_machine"
local tweens = require "tweens"
local cog = machine.at { name = "Cog", scale = { 0.16, 0.16, 0.16 }, rotation = { 0, 90, 0 },
                         components = { MeshRenderer { model = "models/interface/gear" } } }
local root = machine.at { name = "Coin", children = { cog } }
local grow = VeltweenScale { target = root, startScale = { 0, 0, 0 }, endScale = { 1, 1, 1 }, duration = 0.2,
                             easingMethod = "Curve", currentCurve = { { 0, 0 }, { 0.7, 1.2 }, { 1, 1 } } }
local show = tweens.timeline { entries = { grow } }
root.components = { LootBoxCoin { showAnimation = show }, show, grow }
return root
