// A knock when something hits the object's body: each collision that begins with a collider on one of `layers`
// plays `source` again, at a volume that rises with the speed of the impact from `minSpeed` (quiet) to `fullSpeed`
// (the source's own volume), and never more often than once every `interval` seconds, so that a push that keeps
// bumping does not rattle. Softer touches than `minSpeed` stay silent. It listens where its object hears collisions:
// on the object of a body.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class AudioSource;

class ImpactSound final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<ImpactSound>& fields);

    Ref<AudioSource> source;
    /// The layers whose colliders knock; every layer when empty.
    std::vector<std::string> layers;
    float minSpeed = 0.5f;   // m/s
    float fullSpeed = 3.0f;  // m/s
    float interval = 0.3f;   // s

protected:
    void OnCreate() override;
    void OnCollisionBegin(const Collision& collision) override;

private:
    float _volume = 1;
    double _lastPlayed = -1e9;
    std::vector<int> _layers;
};
