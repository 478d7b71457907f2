/*
 * Moves a level piece from one state to another in two steps: everything its entries show is
 * switched off, then the entry for the new state is switched on. OnCreate and SetState record the
 * state and hand over to OnStateChange, which does the visible work. The same change then runs
 * down the child list, where each child applies its own entries and passes the state on.
 */
#include "levels/world/interaction_object.h"

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::World {

void InteractionObject::StateInfo::Describe(Fields<StateInfo>& fields) {
    fields.Optional("state", &StateInfo::state);
    fields.Optional("animations", &StateInfo::animations);
    fields.Optional("activeObjects", &StateInfo::activeObjects);
}

void InteractionObject::StateInfo::Activate(bool immediately) const {
    for (const Ref<SceneObject>& object : activeObjects)
        if (SceneObject* shown = object.Get()) shown->SetActive(true);
    for (const Ref<Veltweens::VeltweenAnimation>& animation : animations) {
        Veltweens::VeltweenAnimation* timeline = animation.Get();
        if (!timeline) continue;
        if (immediately)
            timeline->SetEndState();
        else
            timeline->PlayForwardFromStart();
    }
}

void InteractionObject::StateInfo::Deactivate() const {
    for (const Ref<Veltweens::VeltweenAnimation>& animation : animations)
        if (Veltweens::VeltweenAnimation* timeline = animation.Get()) timeline->Stop();
    for (const Ref<SceneObject>& object : activeObjects)
        if (SceneObject* shown = object.Get()) shown->SetActive(false);
}

void InteractionObject::Describe(Fields<InteractionObject>& fields) {
    fields.Inherit<Component>();
    fields.Optional("initialState", &InteractionObject::initialState);
    fields.Optional("stateInfos", &InteractionObject::stateInfos);
    fields.Optional("childObjects", &InteractionObject::childObjects);
}

void InteractionObject::OnCreate() {
    // With None as the initial state nothing is touched: objects keep the activity they were
    // authored with, and children are not told anything.
    if (initialState == InteractionObjectState::None) return;
    _currentState = initialState;
    OnStateChange(initialState, true);
}

void InteractionObject::SetState(InteractionObjectState state, bool immediately) {
    if (state == _currentState) return;
    // The state is stored before it is shown. If child lists form a ring, the change comes back to
    // an object that already has the state and ends there.
    _currentState = state;
    OnStateChange(state, immediately);
}

void InteractionObject::OnStateChange(InteractionObjectState state, bool immediately) {
    // Every entry is cleared before one is activated. An object listed under both the old and the
    // new state goes off and then on; clearing entries after the activation could switch it off
    // again.
    for (const StateInfo& info : stateInfos) info.Deactivate();
    for (const StateInfo& info : stateInfos) {
        if (info.state != state) continue;
        info.Activate(immediately);
        // The first entry with the state wins and later duplicates are ignored. A state without an
        // entry leaves the listed objects off.
        break;
    }
    for (const Ref<InteractionObject>& listed : childObjects) {
        InteractionObject* child = listed.Get();
        // A child already in the state is skipped together with its own children, even if one of
        // those differs.
        if (!child || child->_currentState == state) continue;
        child->_currentState = state;
        child->OnStateChange(state, immediately);
    }
}

}  // namespace Game::World
