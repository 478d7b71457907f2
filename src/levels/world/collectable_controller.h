// Which levels carry pick-ups, and after which levels the capsule machine may open for free. After `skippedLevel`
// levels that never use them, the levels repeat a period of `levelCountUsingCollectables` using levels followed by
// `levelCountNonUsingCollectables` others. The end of the current period is kept for the run and only moves forward,
// one period per question, never back when the level index goes down. content/settings/collectable_controller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/kit/asset_singleton.h"

namespace Core {

class CollectableController final : public AssetSingleton<CollectableController> {
public:
    static void Describe(Fields<CollectableController>& fields);

    /// Once at start-up: the period that holds the saved level index.
    void Initialize();
    /// Whether the current level is a using level; may move the period forward.
    bool UseCollectableForCurrentLevel();
    bool IsCurrentLevelForGacha() { return UseCollectableForCurrentLevel(); }
    bool UseCollectableItem() { return useCollectableItem && UseCollectableForCurrentLevel(); }
    void GenerateRange();
    /// {"use": bool, "skipped": int, "useCount": int, "unUseCount": int}; a blank or unreadable text changes
    /// nothing, a missing member reads false or 0.
    void Deserialize(std::string_view json);
    /// The remote text of the switches, for designers.
    std::string Serialize() const;

    bool useCollectableItem = false;
    int skippedLevel = 0;
    int levelCountUsingCollectables = 1;
    int levelCountNonUsingCollectables = 1;

private:
    /// A period of no levels or fewer has no using levels.
    int64_t Period() const { return int64_t{levelCountUsingCollectables} + levelCountNonUsingCollectables; }
    /// The saved level index past the skipped levels.
    int64_t LevelPastSkipped() const;

    /// The exclusive end of the current period, past the skipped levels; 64 bits, so records cannot overflow it.
    int64_t _levelCountToGenerate = 0;
};

}  // namespace Core
