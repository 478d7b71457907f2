// The tuning of the trajectory line, content/settings/movement_trajectory_settings: the line's template, the arc's
// geometry and the record that the remote configuration may replace (the early levels it shows in, its height,
// length, width and opacity). Lengths in metres, angles in degrees.
#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/values/min_max.h"
#include "vehicles/model/vehicle_type.h"

class Template;

namespace Game::MovementTrajectorySystem {

struct MovementTrajectoryData {
    /// A vehicle kind's line lengths, times this.
    struct VehicleData {
        static void Describe(Fields<VehicleData>& fields);
        VehicleType vehicleType = VehicleType::None;
        float lengthMultiplier = 1;
    };

    static void Describe(Fields<MovementTrajectoryData>& fields);

    /// The line works while the 0-based level index is below this; negative: always.
    int levelCount = -1;
    float linesHeight = 0;                  // m above the ground point
    MinMaxFloat forwardLengthRange{2, 2};   // m drawn going forward
    MinMaxFloat backwardLengthRange{2, 2};  // m drawn in reverse
    /// Steering share -> place in the length range.
    Curve lengthCurve = Curve::Linear();
    /// The strip is this share of half the track wide, when above 0.
    float singleLineWidthFactor = 1.2f;
    /// Widens the arc by half the track, to follow the outer wheel.
    bool useHalfDelta = false;
    MinMaxFloat alphaRange{1, 1};
    /// Steering share -> place in the opacity range.
    Curve alphaCurve = Curve::Linear();
    std::vector<VehicleData> vehicleDatas;

    float GetAlpha(float factor) const;
    /// The length range at the curve's place for the steering share, times the kind's multiplier if it has one.
    float GetLength(VehicleType vehicle, float factor, bool forward) const;
    /// The first entry of the kind gives it; none for None, and none that is not above 0.
    bool TryGetLengthMultiplier(VehicleType vehicle, float& multiplier) const;
};

class MovementTrajectorySettings final : public AssetSingleton<MovementTrajectorySettings> {
public:
    static void Describe(Fields<MovementTrajectorySettings>& fields);

    /// Has a TrajectoryLine on its root.
    Ref<Template> lineTemplate;
    MovementTrajectoryData movementTrajectoryData;
    /// The designers' copy of the record.
    std::string dataJson;
    float straightLength = 20;  // m ahead at zero steering
    float maxLength = 1000;     // m, the largest arc radius
    float minAngle = 2;         // degrees; less steering counts as this, and bends towards straight
    float radiusFixCoeff = 0.85f;

    MovementTrajectoryData& Data() { return movementTrajectoryData; }
    const MovementTrajectoryData& Data() const { return movementTrajectoryData; }

    /// A blank or unreadable text changes nothing; a readable one replaces the record, its missing keys at their
    /// defaults.
    void DeserializeData(std::string_view json);
    void DeserializeData() { DeserializeData(dataJson); }
    void SerializeData();
};

}  // namespace Game::MovementTrajectorySystem
