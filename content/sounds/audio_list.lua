-- The named sounds that feedbacks and music ask for; a name with several clips plays one of them at random.
local function entry(name, ...)
  return { audioName = name, audioClips = { ... } }
end

return AudioList {
  audioInfos = {
    entry("music_menu", "sounds/music/menu"),
    entry("music_play", "sounds/music/play_1", "sounds/music/play_2", "sounds/music/play_3"),
    entry("ui_click", "sounds/feedback/ui_click"),
    entry("coin", "sounds/feedback/coin"),
    entry("win_level", "sounds/feedback/win_jingle"),
    entry("lose_level", "sounds/feedback/lose_sting"),
  },
}
