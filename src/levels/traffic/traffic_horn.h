// A traffic vehicle's horn: a driver held up by the player's vehicle standing in its way sounds it after a moment's
// patience, and again now and then for as long as the wait lasts. Other traffic and lights it waits for quietly.
#pragma once

#include "engine/scene/component.h"

class AudioSource;

namespace Game::Traffic {

class BaseTrafficVehicle;

class TrafficHorn final : public Component {
public:
    static void Describe(Fields<TrafficHorn>& fields);

    Ref<BaseTrafficVehicle> vehicle;
    Ref<AudioSource> horn;
    float patience = 2;   // s of waiting before the first toot
    float interval = 4;   // s between toots while the wait lasts
    float lookAhead = 9;  // m from its nose within which the player's vehicle holds it up

    /// Seconds it has stood held up by the player's vehicle.
    float Waited() const { return _waited; }

protected:
    void OnStart() override;

private:
    static constexpr float CheckEvery = 0.25f;  // s

    void Check();
    bool HeldUpByPlayer(const BaseTrafficVehicle& car) const;

    float _waited = 0;
    float _nextToot = 0;
    Subscription _check;
};

}  // namespace Game::Traffic
