/*
 * Sounds a traffic vehicle's horn while the player keeps it standing. A repeating check adds up
 * the waiting time, and the horn plays first after patience, then once per interval; as soon as
 * the vehicle is no longer held up, the count starts again from zero.
 */
#include "levels/traffic/traffic_horn.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "foundation/services/playing_level.h"
#include "levels/traffic/traffic_vehicle.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::Traffic {

void TrafficHorn::Describe(Fields<TrafficHorn>& fields) {
    fields.Inherit<Component>();
    fields.Optional("vehicle", &TrafficHorn::vehicle);
    fields.Optional("horn", &TrafficHorn::horn);
    fields.Optional("patience", &TrafficHorn::patience);
    fields.Optional("interval", &TrafficHorn::interval);
    fields.Optional("lookAhead", &TrafficHorn::lookAhead);
}

void TrafficHorn::OnStart() {
    _check = Every(CheckEvery, [this] { Check(); });
}

void TrafficHorn::Check() {
    const BaseTrafficVehicle* car = vehicle.Get();
    const bool held = car && car->CurrentState() == BaseTrafficVehicle::VehicleState::Waiting &&
                      car->CurrentSpeed() < 0.5f && HeldUpByPlayer(*car);
    if (!held) {
        _waited = 0;
        _nextToot = patience;
        return;
    }
    _waited += CheckEvery;
    if (_waited < _nextToot) return;
    // Counted from this check: with patience 5, interval 3 and checks every 0.5, the horn sounds
    // at 5, 8 and 11.
    _nextToot = _waited + interval;
    if (AudioSource* source = horn.Get()) source->Play();
}

bool TrafficHorn::HeldUpByPlayer(const BaseTrafficVehicle& car) const {
    // No level plays while a scene loads or unloads.
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    const Game::Vehicle::VehicleInfo* player = level ? level->PlayerVehicle() : nullptr;
    const Game::Vehicle::VehicleVariant* skin = player ? player->CurrentVehicleVariant() : nullptr;
    if (!skin || car.frames.empty() || !car.frames.front().root) return false;
    const Body* playerBody = skin->VehicleRigidbody();
    const Vec3 at = playerBody ? playerBody->Host().Position() : skin->Host().Position();
    const Vec3 offset = at - car.FirstPosition();
    const Vec3 forward = car.frames.front().root->Host().Forward();
    // Ahead means anywhere in the front half circle, not just in the lane: a player 3 m ahead and
    // 4 m aside is 5 m away and counts when lookAhead is 10.
    return glm::dot(offset, forward) > 0 && glm::length(offset) < lookAhead;
}

}  // namespace Game::Traffic
