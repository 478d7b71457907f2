-- The screen templates of content/screens/, each under the screen type it declares.
return ScreenStorage {
  assetInfos = {
    { key = "Game", link = { path = "screens/game" } },
  },
}
