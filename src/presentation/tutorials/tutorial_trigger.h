// A zone of a level where a lesson is due: a turn, a reverse, a stop. The first time the playing vehicle comes into
// it, the tutorial of its kind starts `delay` seconds of game time later, under the trigger. It fires once a level.
#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "presentation/tutorials/tutorial_type.h"

namespace TutorialSystem {

class TutorialTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<TutorialTrigger>& fields);

    TutorialType type = TutorialType::None;
    float delay = 0;  // s

    bool IsTriggered() const { return _triggered; }

    void OnTriggerEnter(const TriggerContact& contact) override;

private:
    bool _triggered = false;
};

}  // namespace TutorialSystem
