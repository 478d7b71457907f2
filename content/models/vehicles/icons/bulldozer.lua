-- The picture of the bulldozer on the interface, its blade and sprocket hubs in place.
return require("vehicle_icons").model("bulldozer", "bulldozer_wheel", "bulldozer",
                                      { { body = "bulldozer_blade", position = { 0, 0, 0 } } })
