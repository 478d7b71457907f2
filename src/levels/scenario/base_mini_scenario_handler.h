// One scripted action of a mini-scenario (a camera swing, a gate opening, traffic starting). The script starts it
// with Activate; ForceFinish brings it to its end state at once when the script is torn down.
#pragma once

#include "engine/scene/component.h"

namespace Game::Scenario {

class BaseMiniScenarioHandler : public Component {
public:
    static void Describe(Fields<BaseMiniScenarioHandler>& fields);

    /// The base calls back at once.
    virtual void Activate(Callback callback) { callback(); }
    virtual void ForceFinish() {}
};

}  // namespace Game::Scenario
