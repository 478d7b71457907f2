-- The effects of the customisation preview: a twinkle and a quick grow-in when a decoration is tried on, a burst of
-- stars and a springier grow-in when it is equipped; the same for every category.
local springy = { { 0, 0 }, { 0.6, 1.15 }, { 0.8, 0.95 }, { 1, 1 } }
return DashboardDecoratorSettings { decoratorInfos = { {
  categories = { "SteeringWheel", "Shifter", "Board", "BoardItems", "Stickers", "WindowUp", "WindowLeft",
                 "WindowRight" },
  tryOnFx = "effects/decor_try_on", useTryOnScale = true, tryOnScaleDuration = 0.25,
  tryOnScaleCurve = { { 0, 0 }, { 1, 1 } },
  equipFx = "effects/decor_equip", useEquipScale = true, equipScaleDuration = 0.45, equipScaleCurve = springy,
} } }
