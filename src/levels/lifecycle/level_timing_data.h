// The saved level timing factors, under "level_timing_data": a list of floats kept in the order added, and their mean.
// One record per run, read on first use; a statistics reset empties it, drops it and raises `OnReset`, so the next
// `Instance` reads the store again. Nothing in the running game adds to it yet: it owns its key and the reset.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reactive/event.h"

namespace Core::LevelSystem {

class LevelTimingData final {
public:
    static constexpr std::string_view PrefsKey = "level_timing_data";

    /// Read from the store on first use; a missing or unreadable record gives an empty one.
    static LevelTimingData& Instance();
    /// Raised after a statistics reset has dropped the record.
    static Event<>& OnReset();

    LevelTimingData(const LevelTimingData&) = delete;
    LevelTimingData& operator=(const LevelTimingData&) = delete;
    ~LevelTimingData();

    /// The mean of the factors; 1 (no change of timing) while there are none.
    float GetTimingFactor() const;
    const std::vector<float>& Factors() const { return _levelTimingFactors; }

    /// Appends and saves at once.
    void AddLevelTimingFactor(float factor);
    void Save() const;
    /// Empties the list in memory only.
    void Reset() { _levelTimingFactors.clear(); }

private:
    LevelTimingData();
    static void OnStatisticsReset();

    std::vector<float> _levelTimingFactors;
    Subscription _statisticsReset;
};

}  // namespace Core::LevelSystem
