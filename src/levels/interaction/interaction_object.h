// A scene object that shows a state: None, Activated or Deactivated. Each state it knows has a `StateInfo`, the
// objects that stand while it holds and the timelines that play as it begins; child interaction objects take every
// state their parent takes. Traffic lights and pedestrian groups derive from it and show a state their own way.
//
// The state changes only through `SetState`, the initial state or a parent's change, and repeating the current state
// does nothing. An initial state other than None shows at once, its timelines at their ends.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Interaction {

NAMED_ENUM(InteractionObjectState, None = 0, Activated = 1, Deactivated = 2);

class InteractionObject : public Component {
public:
    static void Describe(Fields<InteractionObject>& fields);

    struct StateInfo {
        static void Describe(Fields<StateInfo>& fields);

        InteractionObjectState state = InteractionObjectState::None;
        std::vector<Ref<Veltweens::VeltweenAnimation>> animations;
        std::vector<Ref<SceneObject>> activeObjects;

        /// Shows its objects; its timelines jump to their ends when `immediately`, else play from their starts.
        void Activate(bool immediately) const;
        /// Stops its timelines and hides its objects.
        void Deactivate() const;
    };

    InteractionObjectState initialState = InteractionObjectState::None;
    std::vector<StateInfo> stateInfos;
    std::vector<Ref<InteractionObject>> childObjects;

    InteractionObjectState CurrentState() const { return _currentState; }
    /// Changes to `state` unless it holds already.
    void SetState(InteractionObjectState state, bool immediately);

protected:
    void OnCreate() override;
    /// Shows the state's info alone, then passes the state to the children that do not hold it.
    virtual void OnStateChange(InteractionObjectState state, bool immediately);

private:
    InteractionObjectState _currentState = InteractionObjectState::None;
};

}  // namespace Game::Interaction
