/*
 * Replays an audio source when a collision passes the tests for layer, speed and time since the
 * last knock. The source's volume is remembered at creation because each knock overwrites it, and
 * layer names become indices there once.
 */
#include "engine/audio/impact_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

void ImpactSound::Describe(Fields<ImpactSound>& fields) {
    fields.Inherit<Component>();
    fields.Required("source", &ImpactSound::source);
    fields.Optional("layers", &ImpactSound::layers);
    fields.Optional("minSpeed", &ImpactSound::minSpeed);
    fields.Optional("fullSpeed", &ImpactSound::fullSpeed);
    fields.Optional("interval", &ImpactSound::interval);
}

void ImpactSound::OnCreate() {
    if (const AudioSource* played = source.Get()) _volume = played->volume;
    for (const std::string& name : layers) _layers.push_back(GetWorld().LayerIndex(name));
}

void ImpactSound::OnCollisionBegin(const Collision& collision) {
    AudioSource* played = source.Get();
    if (!played || !collision.other) return;
    if (!_layers.empty() && std::ranges::find(_layers, collision.other->Layer()) == _layers.end()) return;
    const float speed = glm::length(collision.relativeVelocity);
    const double now = GetWorld().Time().time;
    if (speed < minSpeed || now - _lastPlayed < interval) return;
    // Set only by a knock that plays, so touches that are too soft or too early do not prolong the
    // wait.
    _lastPlayed = now;
    // With speeds of 0.5 and 3, an impact at 1.75 m/s gives a share of 0.5 and so 0.675 of the
    // source's volume. When fullSpeed is not above minSpeed the division has no meaning, and every
    // knock plays at full volume.
    const float share = fullSpeed > minSpeed ? Clamp01((speed - minSpeed) / (fullSpeed - minSpeed)) : 1.0f;
    played->volume = _volume * (0.35f + 0.65f * share);
    played->Stop();
    played->Play();
}
