/*
 * Passes an interaction object's state changes on to the listed walkers, which do the walking
 * themselves.
 */
#include "levels/pedestrians/pedestrian_controller.h"

#include "engine/content/fields.h"
#include "levels/pedestrians/pedestrian_movement.h"

namespace Game::Pedestrians {

using Game::World::InteractionObjectState;

void PedestrianController::Describe(Fields<PedestrianController>& fields) {
    fields.Inherit<InteractionObject>();
    fields.Optional("pedestrians", &PedestrianController::pedestrians);
}

// The second argument is ignored: walkers start and stop in the same way either way. Any state
// besides None and Activated stops them, and empty references are skipped.
void PedestrianController::OnStateChange(InteractionObjectState state, bool) {
    if (state == InteractionObjectState::None) return;
    for (const Ref<PedestrianMovement>& pedestrian : pedestrians) {
        PedestrianMovement* walker = pedestrian.Get();
        if (!walker) continue;
        if (state == InteractionObjectState::Activated) {
            walker->SetNextCommand();
        } else {
            walker->StopMoving();
        }
    }
}

}  // namespace Game::Pedestrians
