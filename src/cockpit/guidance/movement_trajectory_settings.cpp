/*
 * Registers the tuning values of the trajectory lines and answers questions about them: a factor
 * is shaped by a curve, then mapped onto a range to give an opacity or a length. The whole data
 * record can be replaced from JSON text or written back to it.
 */
#include "cockpit/guidance/movement_trajectory_settings.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "vehicles/physics/remote_record.h"

namespace Game::MovementTrajectorySystem {

void MovementTrajectoryData::VehicleData::Describe(Fields<VehicleData>& fields) {
    fields.Optional("vehicleType", &VehicleData::vehicleType);
    fields.Optional("lengthMultiplier", &VehicleData::lengthMultiplier);
}

void MovementTrajectoryData::Describe(Fields<MovementTrajectoryData>& fields) {
    fields.Optional("levelCount", &MovementTrajectoryData::levelCount);
    fields.Optional("linesHeight", &MovementTrajectoryData::linesHeight);
    fields.Optional("forwardLengthRange", &MovementTrajectoryData::forwardLengthRange);
    fields.Optional("backwardLengthRange", &MovementTrajectoryData::backwardLengthRange);
    fields.Optional("lengthCurve", &MovementTrajectoryData::lengthCurve);
    fields.Optional("singleLineWidthFactor", &MovementTrajectoryData::singleLineWidthFactor);
    fields.Optional("useHalfDelta", &MovementTrajectoryData::useHalfDelta);
    fields.Optional("alphaRange", &MovementTrajectoryData::alphaRange);
    fields.Optional("alphaCurve", &MovementTrajectoryData::alphaCurve);
    fields.Optional("vehicleDatas", &MovementTrajectoryData::vehicleDatas);
}

// The curve shapes the factor before the range is applied: a curve value of 0.5 on a range from
// 0.2 to 0.8 gives 0.5.
float MovementTrajectoryData::GetAlpha(float factor) const {
    return alphaRange.Lerp(alphaCurve.Evaluate(factor));
}

// A curve value of 0.5 on a range from 2 to 10 gives 6; a vehicle multiplier of 1.5 makes that 9,
// and without a usable multiplier it stays 6. Both directions share the curve and the multiplier
// and differ only in their range.
float MovementTrajectoryData::GetLength(VehicleType vehicle, float factor, bool forward) const {
    const float length = (forward ? forwardLengthRange : backwardLengthRange).Lerp(lengthCurve.Evaluate(factor));
    float multiplier = 0;
    return TryGetLengthMultiplier(vehicle, multiplier) ? length * multiplier : length;
}

// The first entry for the type decides, even if a later one repeats it. A multiplier of zero or
// below counts as none, so use the output only when the result is true.
bool MovementTrajectoryData::TryGetLengthMultiplier(VehicleType vehicle, float& multiplier) const {
    multiplier = 0;
    if (vehicle == VehicleType::None) return false;
    for (const VehicleData& data : vehicleDatas) {
        if (data.vehicleType != vehicle) continue;
        multiplier = data.lengthMultiplier;
        break;
    }
    return multiplier > 0;
}

void MovementTrajectorySettings::Describe(Fields<MovementTrajectorySettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("lineTemplate", &MovementTrajectorySettings::lineTemplate);
    fields.Optional("movementTrajectoryData", &MovementTrajectorySettings::movementTrajectoryData);
    fields.Optional("dataJson", &MovementTrajectorySettings::dataJson);
    fields.Optional("straightLength", &MovementTrajectorySettings::straightLength);
    fields.Optional("maxLength", &MovementTrajectorySettings::maxLength);
    fields.Optional("minAngle", &MovementTrajectorySettings::minAngle);
    fields.Optional("radiusFixCoeff", &MovementTrajectorySettings::radiusFixCoeff);
}

void MovementTrajectorySettings::DeserializeData(std::string_view json) {
    // Text that yields no record leaves the current data in place. A record that is read replaces
    // all of it, with no merging of single fields.
    if (std::optional<MovementTrajectoryData> record =
            Draxel::VehiclePhysics::ReadRemoteRecord<MovementTrajectoryData>(json))
        movementTrajectoryData = std::move(*record);
}

void MovementTrajectorySettings::SerializeData() {
    // Writes the values now in use, including any taken over by DeserializeData, over the previous
    // text in dataJson.
    dataJson = Json::Write(WriteRecord(movementTrajectoryData, DataForm::Engine));
}

}  // namespace Game::MovementTrajectorySystem
