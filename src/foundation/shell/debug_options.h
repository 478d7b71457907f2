// The game's options in the debug console: the saved level and the level on screen, live tuning of the follow
// camera, the engine's shadows, the capsule machine's open mode, and cheats on the wallet and the saved progress.
// One instance per run, made on first use (`Current`); it tells the console when the saved level index changes, also
// after the preferences were reset and a new `Statistics` took over, and when a new level is up.
//
// Rows that need a scene service (the level manager, the camera, the game manager) read a neutral value and do
// nothing while it is absent; they never make one. The camera rows write straight into the camera's live placement,
// which lasts until the camera takes another.
#pragma once

#include <string>

#include "engine/console/console_options.h"
#include "engine/reactive/subscription.h"

class DebugOptions final : public SharedConsoleOptions<DebugOptions> {
public:
    static constexpr int AddMoneyAmount = 10000;  // Default currency
    static constexpr int AddCoinsAmount = 1000;   // Gears
    static constexpr float MoneyCounterSeconds = 0.2f;

    DebugOptions();
    ~DebugOptions() override;
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    void DescribeRows(ConsoleRows& rows) override;

    /// The saved 0-based level index.
    int LevelIndex() const;
    /// The level on screen's data name; "unknown" without one.
    std::string LevelName() const;
    /// The level on screen's id; -1 without one.
    int LevelID() const;
    /// Builds the level of that id, when it is another one and the level storage has it.
    void SetLevelID(int id);
    /// Low 0, Medium 1, High 2, VeryHigh 3: the setting nearest to the engine's shadow map size.
    int ShadowResolution() const;
    void SetShadowResolution(int resolution);
    /// The engine's shadow distance, m, rounded to the nearest integer, halves to even.
    int ShadowDistance() const;
    void SetShadowDistance(int metres);

    /// Money into the wallet; the money counter counts up to it.
    void AddMoney();
    /// Gears into the wallet.
    void AddCoins();
    /// Every preference deleted, the start amounts granted, the level rebuilt.
    void ResetPrefs();
    /// One level back, never below the first, and that level built.
    void PrevLevel();
    /// The level the missions name now, rebuilt.
    void CurrentLevel();
    /// The level on screen completes as if played through.
    void NextLevel();
    /// Hides or shows the current vehicle's dashboard without finishing it.
    void SwitchDashboard();

private:
    void OnStatisticsReset();
    /// The level manager may come after the options; each opening of the panel tries again.
    void ListenToLevelCreation();
    void DescribeCameraRows(ConsoleRows& rows);
    /// The capsule machine's open mode, for the next machine shown.
    void DescribeCapsuleRows(ConsoleRows& rows);
    /// The designers' level-flow reports over the running missions, written to the log, and a currency flight.
    void DescribeDesignerRows(ConsoleRows& rows);

    Subscription _resetListening;
    Subscription _levelIndexDisposable;
    Subscription _levelCreatedListening;
};
