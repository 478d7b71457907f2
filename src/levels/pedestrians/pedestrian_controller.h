// An interaction object that starts and stops a group of pedestrians: activated, each takes its next command (so it
// sets off, or walks on); deactivated, each stops where it is. None does nothing.
#pragma once

#include <vector>

#include "levels/world/interaction_object.h"

namespace Game::Pedestrians {

class PedestrianMovement;

class PedestrianController final : public Game::World::InteractionObject {
public:
    static void Describe(Fields<PedestrianController>& fields);

    std::vector<Ref<PedestrianMovement>> pedestrians;

protected:
    void OnStateChange(Game::World::InteractionObjectState state, bool immediately) override;
};

}  // namespace Game::Pedestrians
