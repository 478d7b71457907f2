-- One note of the money that flies into the counter.
return object {
  name = "Coin",
  components = {
    UiRect { size = { 90, 70 } },
    Text { text = "\u{e263}", fontSize = 96, color = "7BDB6A", outlineWidth = 6, outlineColor = "1F7A3A" },
    DropShadow { offset = { 0, -6 }, softness = 0, color = "1F7A3A" },
  },
}
