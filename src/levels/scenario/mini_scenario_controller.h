// A timed script of actions around scenario steps. Activate starts each action after its own delay and reports the
// script's end after timeToFinishScenario seconds of scaled time, whatever its actions do; a time of 0 or less means
// the next frame. Activating again while a run is pending starts a second run beside it. When the script's object is
// destroyed, no pending action starts, the end is never reported, and every listed action is force-finished.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game::Scenario {

class BaseMiniScenarioHandler;

class MiniScenarioController final : public Component {
public:
    static void Describe(Fields<MiniScenarioController>& fields);

    struct FinishHandlerInfo {
        static void Describe(Fields<FinishHandlerInfo>& fields);
        float delayBeforeStart = 0;  // s from activation
        Ref<BaseMiniScenarioHandler> handler;
    };

    std::vector<FinishHandlerInfo> handlerInfos;
    float timeToFinishScenario = 0;  // s

    void Activate(Callback callback);

protected:
    void OnDestroy() override;
};

}  // namespace Game::Scenario
