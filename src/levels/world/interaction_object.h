// An interaction object is a level piece with a state (none, activated, deactivated) that shows each state with its
// own timelines and objects; its child objects follow its state. Triggers, traffic lights and traffic area detectors
// set its state; setting the state it already has does nothing, to it or to its children.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::World {

NAMED_ENUM(InteractionObjectState, None = 0, Activated = 1, Deactivated = 2);

class InteractionObject : public Component {
public:
    /// What one state shows: objects switched on while it holds, timelines played as it begins.
    struct StateInfo {
        static void Describe(Fields<StateInfo>& fields);
        InteractionObjectState state = InteractionObjectState::None;
        std::vector<Ref<Veltweens::VeltweenAnimation>> animations;
        std::vector<Ref<SceneObject>> activeObjects;

        /// Its objects on; its timelines at their end at once, or played from their start.
        void Activate(bool immediately) const;
        void Deactivate() const;
    };

    static void Describe(Fields<InteractionObject>& fields);

    InteractionObjectState initialState = InteractionObjectState::None;
    std::vector<StateInfo> stateInfos;
    std::vector<Ref<InteractionObject>> childObjects;

    InteractionObjectState CurrentState() const { return _currentState; }
    void SetState(InteractionObjectState state, bool immediately);

protected:
    void OnCreate() override;
    virtual void OnStateChange(InteractionObjectState state, bool immediately);

private:
    InteractionObjectState _currentState = InteractionObjectState::None;
};

}  // namespace Game::World
