/*
 * Keeps one record of timing factors in the current World, loaded from the preferences on first
 * use and written back after each append. A statistics reset destroys that record through the
 * subscription made in its constructor, so a reference from Instance must not be held across a
 * reset.
 */
#include "levels/lifecycle/level_timing_data.h"

#include <memory>
#include <numeric>

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/kit/save_system/statistics.h"

namespace Core::LevelSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

// The stored form of the record. The field name is the key in the saved JSON, so renaming it would
// lose the factors in existing saves.
struct SavedTimingData {
    static void Describe(Fields<SavedTimingData>& fields) {
        fields.Optional("_levelTimingFactors", &SavedTimingData::_levelTimingFactors);
    }
    std::vector<float> _levelTimingFactors;
};

// The event sits beside the record, not inside it, so its subscribers outlast a dropped record.
struct TimingState {
    std::unique_ptr<LevelTimingData> instance;
    Event<> onReset;
};

TimingState& State() {
    return World::Current().Singleton<TimingState>();
}

}  // namespace

LevelTimingData::LevelTimingData() {
    _statisticsReset = Statistics::OnReset().Add(&LevelTimingData::OnStatisticsReset);
}

LevelTimingData::~LevelTimingData() {
    _statisticsReset.Cancel();
}

LevelTimingData& LevelTimingData::Instance() {
    TimingState& state = State();
    if (state.instance) return *state.instance;
    state.instance.reset(new LevelTimingData());
    state.instance->_levelTimingFactors =
        CustomPrefs::GetObject(PrefsKey, SavedTimingData{}, CustomPrefs::JsonType::General)._levelTimingFactors;
    return *state.instance;
}

Event<>& LevelTimingData::OnReset() {
    return State().onReset;
}

void LevelTimingData::OnStatisticsReset() {
    TimingState& state = State();
    if (!state.instance) return;
    state.instance->_statisticsReset.Cancel();
    state.instance->Reset();
    state.instance.reset();
    // Raised last, so that a listener calling Instance gets a newly read record and not the one
    // being dropped.
    state.onReset.Raise();
}

float LevelTimingData::GetTimingFactor() const {
    if (_levelTimingFactors.empty()) return 1;
    // Summed in double to keep rounding small over a long list; factors 1 and 2 give 1.5.
    const double sum = std::accumulate(_levelTimingFactors.begin(), _levelTimingFactors.end(), 0.0);
    return static_cast<float>(sum / static_cast<double>(_levelTimingFactors.size()));
}

void LevelTimingData::AddLevelTimingFactor(float factor) {
    _levelTimingFactors.push_back(factor);
    Save();
}

void LevelTimingData::Save() const {
    CustomPrefs::SetObject(PrefsKey, SavedTimingData{_levelTimingFactors}, CustomPrefs::JsonType::General);
}

}  // namespace Core::LevelSystem
