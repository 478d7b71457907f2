/*
 * Solves launch and aiming problems in closed form, apart from target leading, which iterates on
 * the straight-line flight time. Angles come in degrees, gravity is a positive magnitude, and y is
 * up. The functions keep no state.
 */
#include "foundation/kit/utilities/ballistics.h"

namespace CommonUtility {
namespace {

Vec3 Horizontal(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

std::optional<std::pair<float, float>> GetSolutions(float a, float b, float c) {
    const float discriminant = b * b - 4 * a * c;
    // Written as a negation so that a NaN discriminant is refused as well.
    if (!(discriminant >= 0)) return std::nullopt;
    const float root = std::sqrt(discriminant);
    // The root with the plus sign comes first, which is the larger one only for positive a: 1, -3,
    // 2 gives 2 and 1.
    return std::pair{(root - b) / (2 * a), (-b - root) / (2 * a)};
}

std::optional<Vec3> TryCalculateParabolaFromAngle(const Vec3& firePosition, const Vec3& targetPosition,
                                                  float launchAngle, float gravity) {
    const Vec3 toTarget = Horizontal(targetPosition - firePosition);
    const float distance = glm::length(toTarget);
    const float angle = launchAngle * DegreesToRadians;
    const float s =
        std::sqrt(2 * (firePosition.y - targetPosition.y) * std::cos(angle) + 2 * distance * std::sin(angle));
    // Refuses a zero or NaN root, which means the line of launch doesn't pass above the target: at
    // 45 degrees, one 10 away and 12 higher.
    if (!(s > 0)) return std::nullopt;
    // Level ground, 45 degrees, gravity 10 and distance 10 give a speed of 10.
    const float speed = std::sqrt(1 / std::cos(angle)) * std::sqrt(gravity) * distance / s;
    const Vec3 ahead = Normalized(toTarget);
    return AngleAxis(launchAngle, glm::cross(ahead, Axes::Up)) * ahead * speed;
}

float CalculateParabolaFlightTime(const Vec3& firePosition, const Vec3& targetPosition, float launchSpeed,
                                  float fireAngle, float gravity) {
    const float angle = fireAngle * DegreesToRadians;
    const float verticalSpeed = launchSpeed * std::sin(angle);
    const float spread =
        std::sqrt(2 * gravity * (firePosition.y - targetPosition.y) + verticalSpeed * verticalSpeed) / gravity;
    const float earlier = verticalSpeed / gravity - spread;
    const float later = verticalSpeed / gravity + spread;
    // A target above the muzzle is passed twice, rising and falling. With vertical speed 10,
    // gravity 10 and a target 3.2 higher, the times are 0.4 and 1.6; at horizontal speed 5 and
    // distance 8 the later one fits. An earlier time that isn't positive leaves only the later.
    if (!(earlier > 0)) return later;
    const float distance = glm::length(Horizontal(targetPosition - firePosition));
    const float horizontalSpeed = launchSpeed * std::cos(angle);
    return std::abs(horizontalSpeed * earlier - distance) < std::abs(horizontalSpeed * later - distance) ? earlier
                                                                                                         : later;
}

float CalculateParabolaFlightTime(const Vec3& firePosition, const Vec3& targetPosition, float launchSpeed,
                                  float acceleration) {
    const float distance = glm::distance(firePosition, targetPosition);
    // Solves distance = speed * t + acceleration * t² / 2 in a form that doesn't divide by the
    // acceleration, so zero works: distance 50 at speed 10 takes 100 / 20 = 5.
    return 2 * distance / (std::sqrt(launchSpeed * launchSpeed + 2 * acceleration * distance) + launchSpeed);
}

Vec3 CalculateLinearLeadingTargetPoint(const Vec3& firePosition, const Vec3& targetPosition, const Vec3& targetVelocity,
                                       float launchSpeed, float acceleration, int precision) {
    Vec3 aim = targetPosition;
    // Each pass times the flight to the previous aim and moves the target on by that long. For a
    // target 10 away receding at 5, with launch speed 10 and no acceleration, the aim goes 10, 15,
    // 17.5, towards 20. A precision of 0 returns the target's present position.
    for (int i = 0; i < precision; ++i) {
        aim =
            targetPosition + targetVelocity * CalculateParabolaFlightTime(firePosition, aim, launchSpeed, acceleration);
    }
    return aim;
}

}  // namespace CommonUtility
