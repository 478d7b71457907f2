/*
 * Keeps one StateInfo current and moves the marker between them. OnCreate puts the animations in
 * their begin state and hides the listed objects; SetState then hides the old objects at once and
 * shows the new ones now or after a delay. The current info is held as a pointer into stateInfos,
 * so that vector must not be resized or reordered once a state is set.
 */
#include "presentation/widgets/scenario_marker.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void ScenarioMarker::StateInfo::Describe(Fields<StateInfo>& fields) {
    fields.Optional("state", &StateInfo::state);
    fields.Optional("delay", &StateInfo::delay);
    fields.Optional("animation", &StateInfo::animation);
    fields.Optional("activeObjects", &StateInfo::activeObjects);
}

void ScenarioMarker::Describe(Fields<ScenarioMarker>& fields) {
    fields.Inherit<View>();
    fields.Optional("stateInfos", &ScenarioMarker::stateInfos);
}

void ScenarioMarker::OnCreate() {
    View::OnCreate();
    for (const StateInfo& info : stateInfos) {
        if (Veltweens::VeltweenAnimation* animation = info.animation.Get()) animation->SetBeginState();
        SetObjectsActive(info, false);
    }
}

void ScenarioMarker::SetObjectsActive(const StateInfo& info, bool active) {
    for (const Ref<SceneObject>& object : info.activeObjects) {
        if (SceneObject* shown = object.Get()) shown->SetActive(active);
    }
}

void ScenarioMarker::SetState(State state, bool immediately) {
    const auto found = std::find_if(stateInfos.begin(), stateInfos.end(),
                                    [state](const StateInfo& info) { return info.state == state; });
    // Leaves before anything is touched, so the current objects stay and a waiting switch still
    // runs.
    if (found == stateInfos.end()) return;
    // Hiding comes before showing, so an object listed in both states ends up active. With a delay
    // of 0.5 the old objects vanish now and the new ones appear half a second later.
    if (_currentStateInfo) SetObjectsActive(*_currentStateInfo, false);
    _pendingState.Cancel();
    const StateInfo& info = *found;
    _currentStateInfo = &info;
    if (immediately) {
        SetObjectsActive(info, true);
        if (Veltweens::VeltweenAnimation* animation = info.animation.Get()) animation->SetEndState();
        return;
    }
    _pendingState = After(info.delay, [this, &info] {
        SetObjectsActive(info, true);
        if (Veltweens::VeltweenAnimation* animation = info.animation.Get()) animation->PlayForwardFromStart();
    });
}

}  // namespace ScreenSystem
