/*
 * Plays, stops and stretches the stream. Init may run every frame as the hit moves: it calls Play,
 * then fits particle speed and jet length to the distance. Play and Stop act on mainParticle and
 * the jet; the effects in particleSystems only have their speed and gravity set here.
 */
#include "vehicles/fire/water_stream.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/water_jet.h"

namespace Game::Fire {

void WaterStream::Describe(Fields<WaterStream>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mainParticle", &WaterStream::mainParticle);
    fields.Optional("particleSystems", &WaterStream::particleSystems);
    fields.Optional("jet", &WaterStream::jet);
    fields.Optional("lengthMultiplier", &WaterStream::lengthMultiplier);
}

void WaterStream::Init(float length) {
    _length = length;
    Play();
    // The flight time stays the same for near and far hits: with a multiplier of 3, 5 m at speed
    // 15 takes a third of a second, and so does 20 m at 60.
    const float speed = lengthMultiplier * length;
    for (const Ref<ParticleSystem>& effect : particleSystems) {
        if (!effect) continue;
        effect->speed = Vec2(speed);
        effect->gravity = 0;
    }
    if (WaterJet* water = jet.Get()) water->SetLength(length);
}

void WaterStream::Play() {
    // Restarting a cycle every frame would throw its bursts again: only a stopped effect starts.
    if (ParticleSystem* main = mainParticle.Get(); main && !main->IsPlaying()) main->Play(true);
    if (WaterJet* water = jet.Get()) water->Play();
}

void WaterStream::Stop() {
    if (ParticleSystem* main = mainParticle.Get()) main->Stop(true);
    if (WaterJet* water = jet.Get()) water->Stop();
}

}  // namespace Game::Fire
