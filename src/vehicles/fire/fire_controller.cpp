/*
 * Runs the gun through a work session: `Initialize` finds the point to aim at, `Started` swings
 * the gun there before the water comes on, `VehicleInput` moves the aim, and `Finished` shuts off
 * and then resets. `Initialize` has to come first, since it also fetches the sound settings;
 * without it the aim is the world origin and the pump stays silent. With no gun, the start and the
 * end call back at once.
 */
#include "vehicles/fire/fire_controller.h"

#include <algorithm>
#include <limits>

#include "engine/content/fields.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/fire/water_gun.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::Fire {

void FireController::Describe(Fields<FireController>& fields) {
    fields.Inherit<BaseInputVehicleController>();
    fields.Required("waterGun", &FireController::waterGun);
    fields.Optional("waterGunSensitivity", &FireController::waterGunSensitivity);
}

void FireController::Initialize(const std::vector<Ref<FirePlace>>& fires) {
    _soundSettings = &Game::Vehicle::VehicleSoundSettings::Instance();
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inverted, so the first fire sets both corners; if the list is empty or holds only
    // null entries, `low` stays above `high`. The y of these vectors holds world z.
    Vec2 low(Far), high(-Far);
    for (const Ref<FirePlace>& fire : fires) {
        if (!fire) continue;
        const Vec3 at = fire->Host().Position();
        low = glm::min(low, Vec2(at.x, at.z));
        high = glm::max(high, Vec2(at.x, at.z));
    }
    // With no fire there is no middle: the gun then turns to the one in front of it.
    if (low.x > high.x) return;
    // The middle of the bounding box, not the average: fires at x 0, 2 and 10 give 5, not 4.
    _fireCenter = Vec3((low.x + high.x) / 2, 0, (low.y + high.y) / 2);
}

float FireController::YawToFires() const {
    const WaterGun* gun = waterGun.Get();
    if (!gun) return 0;
    const SceneObject& host = gun->Host();
    Vec3 from = host.Position();
    from.y = 0;
    Vec3 towards = _fireCenter - from;
    // A gun right above or below the centre has no direction to normalise; the zero vector leads
    // to yaw 0 below.
    towards = glm::length(towards) > 1e-5f ? Normalized(towards) : Vec3(0);
    const Vec3 local = host.Parent() ? host.Parent()->InverseTransformDirection(towards) : towards;
    if (glm::length(local) < 1e-5f) return 0;
    return ToEuler(LookRotation(local)).y;
}

void FireController::Started(Callback callback) {
    WaterGun* gun = waterGun.Get();
    if (!gun) {
        callback();
        return;
    }
    gun->SetGun(YawToFires(), Bind([this, callback] {
                    // The gun is looked up again because the swing takes time and it may be gone
                    // by then; the callback still runs.
                    if (WaterGun* aimed = waterGun.Get()) aimed->EnableWater();
                    if (_soundSettings) _soundSettings->StartFireTruckSound();
                    callback();
                }));
}

void FireController::VehicleInput(Vec2 input) {
    // Added once a call, as it comes: the pivots' speed limits smooth it.
    if (WaterGun* gun = waterGun.Get())
        gun->UpdateAll(input.x * waterGunSensitivity.x, input.y * waterGunSensitivity.y);
}

void FireController::Finished(bool, Callback callback) {
    // Comes before the gun check, so the sound stops even when there is no gun.
    if (_soundSettings) _soundSettings->StopFireTruckSound();
    WaterGun* gun = waterGun.Get();
    if (!gun) {
        callback();
        return;
    }
    gun->DisableWater();
    _resetTimer = After(ResetDelay, [this, callback] {
        if (WaterGun* resting = waterGun.Get()) {
            resting->ResetGun(callback);
        } else {
            callback();
        }
    });
}

}  // namespace Game::Fire
