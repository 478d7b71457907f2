/*
 * Answers whether the current level is a using level by comparing the saved level index, less the
 * skipped levels, with one stored number: the exclusive end of the current period. Initialize
 * derives that end from the counts, so it belongs after Deserialize, which replaces the counts but
 * leaves the end alone. Later questions move the end on through GenerateRange once the level
 * reaches it.
 */
#include "levels/world/collectable_controller.h"

#include "economy/remote_text.h"
#include "engine/content/fields.h"
#include "engine/storage/json.h"
#include "foundation/kit/save_system/statistics.h"

namespace Core {
namespace {

struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        fields.Optional("use", &SerializationData::use);
        fields.Optional("skipped", &SerializationData::skipped);
        fields.Optional("useCount", &SerializationData::useCount);
        fields.Optional("unUseCount", &SerializationData::unUseCount);
    }
    bool use = false;
    int skipped = 0;
    int useCount = 0;
    int unUseCount = 0;
};

/// Rounded towards minus infinity, for a positive divisor.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    // Integer division truncates towards zero, so a negative remainder means the quotient is one
    // too high: -1 / 5 gives 0 with remainder -1, and the result is -1.
    const int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

void CollectableController::Describe(Fields<CollectableController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("useCollectableItem", &CollectableController::useCollectableItem);
    fields.Optional("skippedLevel", &CollectableController::skippedLevel);
    fields.Optional("levelCountUsingCollectables", &CollectableController::levelCountUsingCollectables);
    fields.Optional("levelCountNonUsingCollectables", &CollectableController::levelCountNonUsingCollectables);
}

int64_t CollectableController::LevelPastSkipped() const {
    return int64_t{Statistics::Instance().LevelIndex().Get()} - skippedLevel;
}

void CollectableController::Initialize() {
    const int64_t period = Period();
    _levelCountToGenerate = period;
    if (period <= 0 || levelCountUsingCollectables == 0) return;
    // The end of the period that holds the level, worked out at once: adding periods one by one never ends for a
    // period that does not grow.
    const int64_t level = LevelPastSkipped();
    // With 2 using and 3 other levels, level 12 gives 5 * (2 + 1) = 15: the period covers 10 to
    // 14.
    if (level - period >= 0) _levelCountToGenerate = period * (FloorDivide(level, period) + 1);
}

bool CollectableController::UseCollectableForCurrentLevel() {
    if (levelCountUsingCollectables == 0 || Period() <= 0) return false;
    const int64_t level = LevelPastSkipped();
    if (level < 0) return false;
    if (level < _levelCountToGenerate) return level < _levelCountToGenerate - levelCountNonUsingCollectables;
    // The old end is kept because GenerateRange overwrites it. With 2 using and 3 other levels,
    // level 5 at end 5 passes as 5 < 5 + 2; the end is then 10, and asking again gives the same
    // answer through 5 < 10 - 3.
    const int64_t end = _levelCountToGenerate;
    GenerateRange();
    return level < end + levelCountUsingCollectables;
}

void CollectableController::GenerateRange() {
    _levelCountToGenerate += Period();
}

std::string CollectableController::Serialize() const {
    // Filled by position, so the order must match the members of SerializationData; swapped counts
    // would still compile.
    const SerializationData record{useCollectableItem, skippedLevel, levelCountUsingCollectables,
                                   levelCountNonUsingCollectables};
    return Json::Write(WriteRecord(record, DataForm::Engine));
}

void CollectableController::Deserialize(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    SerializationData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine)) return;
    useCollectableItem = record.use;
    skippedLevel = record.skipped;
    levelCountUsingCollectables = record.useCount;
    levelCountNonUsingCollectables = record.unUseCount;
}

}  // namespace Core
