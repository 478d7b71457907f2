// The global drive tuning: one settings asset read by every vehicle's wheels, brakes and steering, by the driver mode
// (speed multiplier) and by the force stop (stop multipliers). The remote configuration may replace its four
// multipliers once at boot through `Deserialize`. It also says which physics layers a layer meets, for layers that
// meet only a few (a finish zone meets only parking sensors); the rule holds from its first use on.
//
// Units: speeds as factors, durations in seconds, steering speed in degrees per second.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_space.h"
#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"

namespace Draxel::VehiclePhysics {

/// What every wheel copies when it is made.
struct WheelData {
    static void Describe(Fields<WheelData>& fields);

    /// Layers the ground rays pass through (the vehicles' own layer belongs here), by name.
    std::vector<std::string> scanIgnoreLayers{"IgnoreRaycast"};
    bool applyForceToOthers = false;  // wheels push the props they run over
    float forceToOthers = 1;          // N, or per the force mode
    ForceMode forceModeToOthers = ForceMode::Force;
    /// Layers on which small obstacles lift the visual wheel; none by default.
    std::vector<std::string> visualOffsetLayer;
    float visualOffsetIncreaseSpeed = 1;  // m/s
    float visualOffsetDecreaseSpeed = 1;  // m/s
};

struct BrakesData {
    static void Describe(Fields<BrakesData>& fields);

    Curve curve = Curve::Linear();  // brake share over the stop time's share
    float duration = 1;             // s
};

struct SteeringData {
    static void Describe(Fields<SteeringData>& fields);

    Curve curve = Curve::Linear();  // share of the maximum angle over |steering input|
    float speed = 180;              // degrees per second
};

/// A layer that meets only the layers listed, by name.
struct LayerCollision {
    static void Describe(Fields<LayerCollision>& fields);

    std::string layer;
    std::vector<std::string> collidesWith;
};

class GlobalVehicleSettings final : public AssetSingleton<GlobalVehicleSettings> {
public:
    static void Describe(Fields<GlobalVehicleSettings>& fields);

    /// The remote record. Keys it leaves out read as 0.
    struct SerializationData {
        static void Describe(Fields<SerializationData>& fields);

        float speedMultiplier = 0;
        float stopPowerMultiplier = 0;
        float stopDurationMultiplier = 0;
        float inputIgnoreDuration = 0;
    };

    float speedMultiplier = 1;         // scales every driver's top speeds when above 0
    float stopPowerMultiplier = 1;     // read as 1 when 0 or below
    float stopDurationMultiplier = 1;  // read as 1 when 0 or below
    float inputIgnoreDuration = 0.3f;  // s of throttle discounted before the engine's ramp starts
    WheelData wheelData;
    BrakesData brakesData;
    SteeringData steeringData;
    std::vector<LayerCollision> layerCollisions;
    std::string serializationJson;  // the designers' copy of the record

    float SpeedMultiplier() const { return speedMultiplier; }
    float StopPowerMultiplier() const { return stopPowerMultiplier > 0 ? stopPowerMultiplier : 1; }
    float StopDurationMultiplier() const { return stopDurationMultiplier > 0 ? stopDurationMultiplier : 1; }
    float InputIgnoreDuration() const { return inputIgnoreDuration; }
    const Draxel::VehiclePhysics::WheelData& GetWheelData() const { return wheelData; }
    const Draxel::VehiclePhysics::BrakesData& GetBrakesData() const { return brakesData; }
    const Draxel::VehiclePhysics::SteeringData& GetSteeringData() const { return steeringData; }

    /// A blank or unreadable text changes nothing; a readable one sets all four multipliers.
    void Deserialize(std::string_view text);

protected:
    void OnInstanceCreated() override;
};

}  // namespace Draxel::VehiclePhysics
