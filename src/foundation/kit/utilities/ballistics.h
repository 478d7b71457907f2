// Throws under gravity, for aiming: the launch velocity that reaches a target at a given angle, the flight time, and
// the point to aim at to meet a target that moves straight on. Gravity and accelerations are positive magnitudes in
// m/s², speeds in m/s, angles in degrees above the horizontal.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/math.h"

namespace CommonUtility {

/// The two roots of a x² + b x + c, the one with +√ first; none when the discriminant is negative.
std::optional<std::pair<float, float>> GetSolutions(float a, float b, float c);
/// The velocity that, launched at `launchAngle`, comes down through the target; none when no speed reaches it.
std::optional<Vec3> TryCalculateParabolaFromAngle(const Vec3& firePosition, const Vec3& targetPosition,
                                                  float launchAngle, float gravity);
/// The time of a throw at that speed and angle: of its two passes at the target's height the one whose horizontal
/// travel is nearer the target's distance, or the later one while the earlier lies in the past.
float CalculateParabolaFlightTime(const Vec3& firePosition, const Vec3& targetPosition, float launchSpeed,
                                  float fireAngle, float gravity);
/// The time to cover the straight distance from the launch speed under a steady acceleration.
float CalculateParabolaFlightTime(const Vec3& firePosition, const Vec3& targetPosition, float launchSpeed,
                                  float acceleration);
/// The target's position after the flight time to the previous aim point, `precision` times over.
Vec3 CalculateLinearLeadingTargetPoint(const Vec3& firePosition, const Vec3& targetPosition, const Vec3& targetVelocity,
                                       float launchSpeed, float acceleration, int precision);

}  // namespace CommonUtility
