/*
 * Loads the shared drive settings, lets a remote text replace four of them and sets up which
 * physics layers collide. The Describe methods bind the asset's fields by name. OnInstanceCreated
 * applies the layer rules to the current world's physics, while Deserialize can change the
 * multipliers later. Readers that ask through the getters see a new multiplier on their next call,
 * whereas values copied at initialization, such as the brake curve, stay as they were.
 */
#include "vehicles/physics/global_vehicle_settings.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/storage/json.h"
#include "vehicles/physics/remote_record.h"

namespace Draxel::VehiclePhysics {

std::optional<Value> ParseRemoteText(std::string_view text) {
    // Also true for an empty text, so blank input yields no value and never reaches the parser.
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return std::nullopt;
    return Json::Parse(text);
}

void WheelData::Describe(Fields<WheelData>& fields) {
    fields.Optional("scanIgnoreLayers", &WheelData::scanIgnoreLayers);
    fields.Optional("applyForceToOthers", &WheelData::applyForceToOthers);
    fields.Optional("forceToOthers", &WheelData::forceToOthers);
    fields.Optional("forceModeToOthers", &WheelData::forceModeToOthers);
    fields.Optional("visualOffsetLayer", &WheelData::visualOffsetLayer);
    fields.Optional("visualOffsetIncreaseSpeed", &WheelData::visualOffsetIncreaseSpeed);
    fields.Optional("visualOffsetDecreaseSpeed", &WheelData::visualOffsetDecreaseSpeed);
}

void BrakesData::Describe(Fields<BrakesData>& fields) {
    fields.Optional("curve", &BrakesData::curve);
    fields.Optional("duration", &BrakesData::duration);
}

void SteeringData::Describe(Fields<SteeringData>& fields) {
    fields.Optional("curve", &SteeringData::curve);
    fields.Optional("speed", &SteeringData::speed);
}

void LayerCollision::Describe(Fields<LayerCollision>& fields) {
    // A rule needs its subject layer. The list may be left out, and the layer then collides with
    // nothing.
    fields.Required("layer", &LayerCollision::layer);
    fields.Optional("collidesWith", &LayerCollision::collidesWith);
}

// Separate from the asset's own fields because its defaults are 0, not the asset's working values.
void GlobalVehicleSettings::SerializationData::Describe(Fields<SerializationData>& fields) {
    fields.Optional("speedMultiplier", &SerializationData::speedMultiplier);
    fields.Optional("stopPowerMultiplier", &SerializationData::stopPowerMultiplier);
    fields.Optional("stopDurationMultiplier", &SerializationData::stopDurationMultiplier);
    fields.Optional("inputIgnoreDuration", &SerializationData::inputIgnoreDuration);
}

void GlobalVehicleSettings::Describe(Fields<GlobalVehicleSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("speedMultiplier", &GlobalVehicleSettings::speedMultiplier);
    fields.Optional("stopPowerMultiplier", &GlobalVehicleSettings::stopPowerMultiplier);
    fields.Optional("stopDurationMultiplier", &GlobalVehicleSettings::stopDurationMultiplier);
    fields.Optional("inputIgnoreDuration", &GlobalVehicleSettings::inputIgnoreDuration);
    fields.Optional("wheelData", &GlobalVehicleSettings::wheelData);
    fields.Optional("brakesData", &GlobalVehicleSettings::brakesData);
    fields.Optional("steeringData", &GlobalVehicleSettings::steeringData);
    fields.Optional("layerCollisions", &GlobalVehicleSettings::layerCollisions);
    fields.Optional("serializationJson", &GlobalVehicleSettings::serializationJson);
}

// Replaces the four values as a set and does not merge. A record holding only a speedMultiplier of
// 1.2 sets the other three to 0: the two stop multipliers then read as 1 through their getters,
// and the engine's ignore time disappears.
void GlobalVehicleSettings::Deserialize(std::string_view text) {
    std::optional<SerializationData> record = ReadRemoteRecord<SerializationData>(text);
    // Nothing has been assigned yet, so a failed read keeps all four current values.
    if (!record) return;
    speedMultiplier = record->speedMultiplier;
    stopPowerMultiplier = record->stopPowerMultiplier;
    stopDurationMultiplier = record->stopDurationMultiplier;
    inputIgnoreDuration = record->inputIgnoreDuration;
}

void GlobalVehicleSettings::OnInstanceCreated() {
    World& world = World::Current();
    Physics& physics = world.System<Physics>();
    // Rules apply in list order; if two name the same layer, the later one overwrites the earlier
    // one completely.
    for (const LayerCollision& rule : layerCollisions) {
        const int layer = world.LayerIndex(rule.layer);
        // Starts as all false for each rule, so every layer not listed is switched off, the rule's
        // own layer included. For layer A listing only B, just the pair A and B is set to collide.
        std::vector<bool> meets(World::MaxLayers, false);
        for (const std::string& other : rule.collidesWith) meets[world.LayerIndex(other)] = true;
        // Writes the false entries too, since a pair may collide by default. Pairs in which
        // neither layer has a rule are left alone.
        for (size_t other = 0; other < World::MaxLayers; ++other)
            physics.SetLayersCollide(layer, static_cast<int>(other), meets[other]);
    }
}

}  // namespace Draxel::VehiclePhysics
