-- The screen templates of content/screens/, each under the screen type it declares.
return ScreenStorage {
  assetInfos = {
    { key = "WinMission", link = { path = "screens/win_mission" } },
    { key = "LoseMission", link = { path = "screens/lose_mission" } },
    { key = "Message", link = { path = "screens/message" } },
    { key = "Settings", link = { path = "screens/settings" } },
  },
}
