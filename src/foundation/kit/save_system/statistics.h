// The saved counters and flags that the whole game reads: the 0-based level index, the first-launch and new-user
// flags and the level index of the last capsule-machine opening. One instance per run, made on first use and
// dropped by `Reset`, which also deletes every saved key of the game. The level index is never below 0: a saved one
// below (a damaged or edited file) is taken as 0, and written so.
#pragma once

#include <memory>

#include "engine/reactive/event.h"
#include "foundation/kit/save_system/prefs_reactive_property.h"

class Statistics final {
public:
    Statistics();

    static Statistics& Instance();
    /// Every preference deleted, the instance dropped, then `OnReset` raised.
    static void Reset();
    /// Raised after `Reset`; the records that cache what they read listen to it.
    static Event<>& OnReset();

    Bralkit::SaveSystem::IntPrefsReactiveProperty& LevelIndex() { return _levelIndex; }
    Bralkit::SaveSystem::BoolPrefsReactiveProperty& IsFirstLaunch() { return _isFirstLaunch; }
    Bralkit::SaveSystem::BoolPrefsReactiveProperty& IsNewUser() { return _isNewUser; }
    Bralkit::SaveSystem::IntPrefsReactiveProperty& LastGachaLevelIndex() { return _lastGachaLevelIndex; }

private:
    Bralkit::SaveSystem::IntPrefsReactiveProperty _levelIndex{"level_index", 0};
    Bralkit::SaveSystem::BoolPrefsReactiveProperty _isFirstLaunch{"is_first_launch", true};
    Bralkit::SaveSystem::BoolPrefsReactiveProperty _isNewUser{"is_new_user", false};
    Bralkit::SaveSystem::IntPrefsReactiveProperty _lastGachaLevelIndex{"last_gacha_level_index", 0};
};
