/*
 * Keeps one lazily made instance and the reset event side by side in the current world, so
 * dropping the instance leaves the subscriptions in place.
 */
#include "foundation/kit/save_system/statistics.h"

#include "engine/scene/world.h"

namespace {

struct StatisticsState {
    std::unique_ptr<Statistics> instance;
    Event<> onReset;
};

StatisticsState& State() {
    return World::Current().Singleton<StatisticsState>();
}

}  // namespace

Statistics::Statistics() {
    // Going through `Set` corrects the saved value along with the one in memory.
    if (_levelIndex.Get() < 0) _levelIndex.Set(0);
}

Statistics& Statistics::Instance() {
    StatisticsState& state = State();
    if (!state.instance) state.instance = std::make_unique<Statistics>();
    return *state.instance;
}

void Statistics::Reset() {
    Bralkit::SaveSystem::CustomPrefs::DeleteAll();
    // References taken from `Instance` earlier dangle after this. The keys are already gone, so a
    // listener that calls `Instance` gets one built from defaults.
    State().instance.reset();
    State().onReset.Raise();
}

Event<>& Statistics::OnReset() {
    return State().onReset;
}
