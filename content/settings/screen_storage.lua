-- The screen templates of content/screens/, each under the screen type it declares.
return ScreenStorage {
  assetInfos = {
  },
}
