// A fire effect turned up or down by one factor: its size, how many particles it may hold and how opaque they are,
// each only when its flag is set and each against what the effect had when the record was first initialised, so that
// a factor of 1 always gives the effect back as it was made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

template <class T>
class Fields;
class ParticleSystem;

namespace Game::Fire {

class FireEffectInfo {
public:
    static void Describe(Fields<FireEffectInfo>& fields);

    /// One property of the effect, scaled from its starting value.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void UpdateFactor(float factor) = 0;
    };

    Ref<ParticleSystem> effect;
    bool changeScale = false;
    bool changeMaxParticles = false;
    bool changeAlpha = false;

    /// Once only: remembers the effect's values for the flags that are set.
    void Initialize();
    void UpdateFactor(float factor);
    void Stop();

private:
    std::vector<std::shared_ptr<Handler>> _handlers;
    bool _initialized = false;
};

/// `count` × `factor`, rounded to the nearest whole number, halves to the even one.
int ScaledParticleCount(int count, float factor);

}  // namespace Game::Fire
