/*
 * Judges whether a collision costs a vehicle health and how much, with thresholds that come from
 * the asset or from a remote record. `TryGetDamage` runs its tests in turn and writes its result
 * only when all of them pass. It does not ask `CanUseDamageSystem`, which answers separately
 * whether the level has damage at all. `Deserialize` overwrites the fields that both of them read.
 */
#include "vehicles/model/damage_settings.h"

#include "engine/content/fields.h"
#include "foundation/kit/save_system/statistics.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/physics/remote_record.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

using Draxel::VehiclePhysics::VehicleController;

void DamageSettings::SerializationData::Describe(Fields<SerializationData>& fields) {
    fields.Optional("useHalfDamage", &SerializationData::useHalfDamage);
    fields.Optional("requiredForwardSpeed", &SerializationData::requiredForwardSpeed);
    fields.Optional("requiredBackwardSpeed", &SerializationData::requiredBackwardSpeed);
    fields.Optional("requiredDot", &SerializationData::requiredDot);
    fields.Optional("stopDuration", &SerializationData::stopDuration);
    fields.Optional("startLevelIndex", &SerializationData::startLevelIndex);
    fields.Optional("unbreakable", &SerializationData::unbreakable);
    fields.Optional("maxHealth", &SerializationData::maxHealth);
}

void DamageSettings::Describe(Fields<DamageSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("useHalfDamage", &DamageSettings::useHalfDamage);
    fields.Optional("requiredForwardSpeed", &DamageSettings::requiredForwardSpeed);
    fields.Optional("requiredBackwardSpeed", &DamageSettings::requiredBackwardSpeed);
    fields.Optional("requiredDot", &DamageSettings::requiredDot);
    fields.Optional("stopDuration", &DamageSettings::stopDuration);
    fields.Optional("stopPower", &DamageSettings::stopPower);
    fields.Optional("startLevelIndex", &DamageSettings::startLevelIndex);
    fields.Optional("unbreakable", &DamageSettings::unbreakable);
    fields.Optional("maxHealth", &DamageSettings::maxHealth);
    fields.Optional("serializationJson", &DamageSettings::serializationJson);
}

bool DamageSettings::CanUseDamageSystem(int levelIndex) const {
    const int index = levelIndex == -1 ? Statistics::Instance().LevelIndex().Get() : levelIndex;
    // With the default start of 3, level index 2 has no damage and 3 does; a maximum health of 0
    // turns it off on every level.
    return index >= startLevelIndex && maxHealth > 0;
}

bool DamageSettings::TryGetDamage(VehicleController& vehicle, const Collision& collision, DamageData& damage) const {
    // A trailer is judged by the vehicle towing it.
    VehicleController* judged = vehicle.trailer.IsTrailer() ? vehicle.trailer.MainController() : &vehicle;
    if (!judged || collision.contacts.empty()) return false;
    const auto* driver = judged->Host().Find<DriverVehicleController>();
    // The negated comparison refuses a NaN top speed as well as 0, and the division below relies
    // on that.
    if (!driver || !(driver->MaxSpeed() > 0)) return false;

    // The direction is that of the vehicle that was hit, which may be the trailer, while speed and
    // gear are those of the judged one.
    const Vec3 direction = Normalized(vehicle.LastVelocity());
    const Vec3 normal = collision.contacts.front().normal;
    // Above the top speed the share stays at 1, so a required share of 1 can never be exceeded.
    const float share = Clamp01(judged->Speed() / driver->MaxSpeed());
    const float required = driver->IsForwardGear() ? requiredForwardSpeed : requiredBackwardSpeed;
    // With the default 0.7 and a top speed of 20 in a forward gear, a speed of 15 gives 0.75 and
    // passes, 12 gives 0.6 and does not. The second test drops contacts whose normal lies within
    // about 45° of the vehicle's up, such as the ground under it. The third ignores the normal's
    // sign; at the default 0.3, the normal and the line of travel may be up to about 72° apart.
    const bool crash = share > required && glm::dot(vehicle.Host().Up(), normal) < 0.7f &&
                       std::abs(glm::dot(normal, direction)) > requiredDot;
    if (!crash) return false;
    damage.collision = collision;
    damage.collision.contacts = {};
    damage.contact = collision.contacts.front();
    damage.damage = useHalfDamage ? 0.5f : 1.0f;
    return true;
}

void DamageSettings::Deserialize(std::string_view text) {
    std::optional<SerializationData> record = Draxel::VehiclePhysics::ReadRemoteRecord<SerializationData>(text);
    if (!record) return;
    // The values are taken over without merging: a text that holds only `requiredDot` also sets
    // `maxHealth` to 0, and `CanUseDamageSystem` then answers false on every level.
    useHalfDamage = record->useHalfDamage;
    requiredForwardSpeed = record->requiredForwardSpeed;
    requiredBackwardSpeed = record->requiredBackwardSpeed;
    requiredDot = record->requiredDot;
    stopDuration = record->stopDuration;
    startLevelIndex = record->startLevelIndex;
    unbreakable = record->unbreakable;
    maxHealth = record->maxHealth;
}

}  // namespace Game::Vehicle
