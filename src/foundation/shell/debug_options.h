// The game's options in the debug console: the saved level index, the engine's shadow settings, and cheats on the
// saved progress. One instance per run, made on first use (`Current`); it tells the console when the saved level
// index changes, also after the preferences were reset and a new `Statistics` took over.
#pragma once

#include "engine/console/console_options.h"
#include "engine/reactive/subscription.h"

class DebugOptions final : public SharedConsoleOptions<DebugOptions> {
public:
    DebugOptions();
    ~DebugOptions() override;
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    void DescribeRows(ConsoleRows& rows) override;

    /// The saved 0-based level index.
    int LevelIndex() const;
    /// Low 0, Medium 1, High 2, VeryHigh 3: the setting nearest to the engine's shadow map size.
    int ShadowResolution() const;
    void SetShadowResolution(int resolution);
    /// The engine's shadow distance, m, rounded to the nearest integer, halves to even.
    int ShadowDistance() const;
    void SetShadowDistance(int metres);

    /// Every preference deleted.
    void ResetPrefs();
    /// One level back, never below the first.
    void PrevLevel();

private:
    void OnStatisticsReset();

    Subscription _resetListening;
    Subscription _levelIndexDisposable;
};
