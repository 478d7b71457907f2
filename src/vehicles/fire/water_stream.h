// The fire truck's visible water: a main effect that plays while the water is on, the particle effects whose start
// speed sets how far they fly (`lengthMultiplier` × the length, with no gravity, so that their lifetime decides the
// reach), and the jet that reaches exactly to where the stream lands, with its spray there.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;
class WaterJet;

namespace Game::Fire {

class WaterStream final : public Component {
public:
    static void Describe(Fields<WaterStream>& fields);

    Ref<ParticleSystem> mainParticle;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<WaterJet> jet;
    float lengthMultiplier = 3;

    /// Reaches `length` metres.
    void Init(float length);
    void Play();
    /// Ends the emission; what is in the air flies on.
    void Stop();
    float Length() const { return _length; }

private:
    float _length = 0;
};

}  // namespace Game::Fire
