// The collision-damage rule: a settings asset that says whether a vehicle's collision is a real crash (fast enough
// for its driver's top speed, roughly head-on, not from below) and what it costs, and from which level on collisions
// cost health at all. The remote configuration may replace its record once at boot.
//
// Speeds are shares of the driver's current top speed; durations in seconds.
#pragma once

#include <string>
#include <string_view>

#include "engine/physics/physics_listener.h"
#include "foundation/kit/asset_singleton.h"

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {

/// A collision that counts, and what it costs in health.
struct DamageData {
    /// The contacts are not kept: the first one is in `contact`.
    Collision collision;
    ContactPoint contact;
    float damage = 0;

    float Damage() const { return damage; }
};

class DamageSettings final : public AssetSingleton<DamageSettings> {
public:
    static void Describe(Fields<DamageSettings>& fields);

    /// The remote record; keys it leaves out read as false or 0. The stop power is not part of it.
    struct SerializationData {
        static void Describe(Fields<SerializationData>& fields);

        bool useHalfDamage = false;
        float requiredForwardSpeed = 0;
        float requiredBackwardSpeed = 0;
        float requiredDot = 0;
        float stopDuration = 0;
        int startLevelIndex = 0;
        bool unbreakable = false;
        int maxHealth = 0;
    };

    bool useHalfDamage = true;           // a crash costs 0.5 instead of 1
    float requiredForwardSpeed = 0.7f;   // share of the top speed to exceed, in forward gears and neutral
    float requiredBackwardSpeed = 0.9f;  // the same in reverse
    float requiredDot = 0.3f;            // |contact normal · direction of travel| to exceed
    float stopDuration = 0.3f;           // s of the force stop after a crash
    float stopPower = 15;                // m/s² of that force stop
    int startLevelIndex = 3;             // the first 0-based level at which crashes cost health
    bool unbreakable = false;            // health stops at 0 and never fails the level
    int maxHealth = 3;
    std::string serializationJson;  // the designers' copy of the record

    int MAXHealth() const { return maxHealth; }
    bool Unbreakable() const { return unbreakable; }
    float StopDuration() const { return stopDuration; }
    float StopPower() const { return stopPower; }

    /// -1 means the saved level index.
    bool CanUseDamageSystem(int levelIndex) const;
    /// The rule, read with the velocity from before the contact. A vehicle (for a trailer, its tower) without a
    /// driver mode or with no top speed takes no damage.
    bool TryGetDamage(Draxel::VehiclePhysics::VehicleController& vehicle, const Collision& collision,
                      DamageData& damage) const;
    /// A blank or unreadable text changes nothing; a readable one sets all eight values.
    void Deserialize(std::string_view text);
};

}  // namespace Game::Vehicle
