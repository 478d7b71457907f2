/*
 * Sets one timer per listed action plus a separate one for the end report, so the actions and the
 * report never wait for each other.
 */
#include "levels/scenario/mini_scenario_controller.h"

#include "engine/content/fields.h"
#include "levels/scenario/base_mini_scenario_handler.h"

namespace Game::Scenario {

void BaseMiniScenarioHandler::Describe(Fields<BaseMiniScenarioHandler>& fields) {
    fields.Inherit<Component>();
}

void MiniScenarioController::FinishHandlerInfo::Describe(Fields<FinishHandlerInfo>& fields) {
    fields.Optional("delayBeforeStart", &FinishHandlerInfo::delayBeforeStart);
    fields.Required("handler", &FinishHandlerInfo::handler);
}

void MiniScenarioController::Describe(Fields<MiniScenarioController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("handlerInfos", &MiniScenarioController::handlerInfos);
    fields.Optional("timeToFinishScenario", &MiniScenarioController::timeToFinishScenario);
}

void MiniScenarioController::Activate(Callback callback) {
    // Timers belong to this component, so they die with it; an earlier run keeps going.
    After(timeToFinishScenario, [callback] { callback(); }).Release();
    // With an end time of 1 s and delays of 0 and 2 s, the end is reported at 1 s and the second
    // action still starts at 2 s.
    for (const FinishHandlerInfo& info : handlerInfos) {
        After(info.delayBeforeStart, [handler = info.handler] {
            if (BaseMiniScenarioHandler* action = handler.Get()) action->Activate({});
        }).Release();
    }
}

// Goes through the whole list, so ForceFinish also reaches actions whose delay had not run out or
// that were never activated.
void MiniScenarioController::OnDestroy() {
    for (const FinishHandlerInfo& info : handlerInfos) {
        if (BaseMiniScenarioHandler* action = info.handler.Get()) action->ForceFinish();
    }
}

}  // namespace Game::Scenario
