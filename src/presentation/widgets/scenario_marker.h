// A marker of a scenario step in the scene (a zone's sign, say) that switches to the objects and animation of a
// state: active, completed or failed. A switch shows the new state after that state's `delay` (s), or at once, in
// its end pose, when asked to be immediate; a later switch cancels a switch still waiting. Designers place and
// drive it.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "foundation/kit/ui_system/view.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class ScenarioMarker final : public Bralkit::UiSystem::View {
public:
    NAMED_MEMBER_ENUM(State, None = 0, Active = 1, Completed = 2, Failed = 3);

    struct StateInfo {
        static void Describe(Fields<StateInfo>& fields);

        State state = State::None;
        float delay = 0;  // s
        Ref<Veltweens::VeltweenAnimation> animation;
        std::vector<Ref<SceneObject>> activeObjects;
    };

    static void Describe(Fields<ScenarioMarker>& fields);

    /// A state without an info changes nothing.
    void SetState(State state, bool immediately);

    std::vector<StateInfo> stateInfos;

protected:
    void OnCreate() override;

private:
    static void SetObjectsActive(const StateInfo& info, bool active);

    const StateInfo* _currentStateInfo = nullptr;
    Subscription _pendingState;
};

}  // namespace ScreenSystem
