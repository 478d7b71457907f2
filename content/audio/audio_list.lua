-- The named sounds that feedbacks and music ask for; a name with several clips plays one of them at random.
local function entry(name, ...)
  local clips = {}
  for _, clip in ipairs({ ... }) do clips[#clips + 1] = "sounds/" .. clip end
  return { audioName = name, audioClips = clips }
end

return AudioList {
  audioInfos = {
    entry("music_menu", "music/menu"),
    entry("music_play", "music/play_1", "music/play_2", "music/play_3", "music/play_4"),
    entry("ui_click", "feedback/ui_click"),
    entry("button_positive", "feedback/button_positive"),
    entry("button_negative", "feedback/button_negative"),
    entry("coin", "feedback/coin"),
    entry("blip", "feedback/blip"),
    entry("whoosh", "feedback/whoosh"),
    entry("task_complete", "feedback/task_complete"),
    entry("task_fail", "feedback/task_fail"),
    entry("win_level", "feedback/win_jingle"),
    entry("lose_level", "feedback/lose_sting"),
    entry("crash", "feedback/crash"),
    entry("thud", "feedback/thud"),
    entry("gacha_show", "feedback/gacha_show"),
    entry("gacha_roll", "feedback/gacha_roll"),
    entry("pop", "feedback/pop"),
    entry("sparkle", "feedback/sparkle"),
    entry("chime", "feedback/chime"),
    entry("star", "feedback/star"),
    entry("buy", "feedback/buy"),
    entry("shifter", "feedback/shifter"),
    entry("clank", "feedback/clank"),
    -- the capsule machine
    entry("coin_drop", "feedback/coin_drop"),
    entry("gacha_crank", "feedback/gacha_crank"),
    -- traffic
    entry("traffic_crash", "traffic/crash_thud"),
  },
}
