/*
 * Tests points against a sector and picks random points or directions in it. The tests hand the
 * three fields to the shared geometry functions; the point pickers draw a distance and scale a
 * direction from the matching direction picker, so the sector itself never changes.
 */
#include "foundation/kit/utilities/sector.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/utilities/geometry.h"

namespace {

Random& Generator() {
    return World::Current().GetRandom();
}

}  // namespace

void Sector::Describe(Fields<Sector>& fields) {
    fields.Optional("angle", &Sector::angle);
    fields.Optional("radius", &Sector::radius);
    fields.Optional("minRadius", &Sector::minRadius);
}

bool Sector::IsPointInside3D(const Vec3& point, const Vec3& position, const Vec3& direction) const {
    return CommonUtility::IsPointInsideSector3D(point, position, direction, angle, radius, minRadius);
}

bool Sector::IsPointInside2D(const Vec3& point, const Vec3& position, const Vec3& direction) const {
    return CommonUtility::IsPointInsideSector2D(Vec2(point), Vec2(position), Vec2(direction), angle, radius, minRadius);
}

Vec3 Sector::GetRandomPoint3D(const Vec3& position, const Vec3& direction) const {
    // The distance is drawn directly between the radii, without weighting by area or volume.
    const float distance = Generator().Range(minRadius, radius);
    return position + distance * GetRandomDirection3D(direction);
}

Vec3 Sector::GetRandomDirection3D(const Vec3& direction) const {
    const Quat look = LookRotation(direction, Axes::Up);
    const float tilt = Generator().Range(-angle, angle);
    const float spin = Generator().Range(0.0f, 360.0f);
    const float around = Generator().Range(0.0f, 360.0f) * DegreesToRadians;
    // Turns the up axis into a random tilt axis. Whichever axis results, the tilt moves the
    // forward direction by no more than its own angle, so the pick stays inside the cone.
    const Quat spun = AngleAxis(spin * 0.5f, Vec3(std::cos(around), std::sin(around), 0));
    return look * AngleAxis(tilt * 0.5f, spun * Axes::Up) * Axes::Forward;
}

Vec3 Sector::GetRandomPoint2D(const Vec3& position, const Vec3& direction, const Vec3& up) const {
    const float distance = Generator().Range(minRadius, radius);
    return position + distance * GetRandomDirection2D(direction, up);
}

Vec3 Sector::GetRandomDirection2D(const Vec3& direction, const Vec3& up) const {
    const float turn = Generator().Range(-angle, angle);
    // The draw spans the full angle both ways and is halved here: 90 gives turns from -45 to 45.
    return LookRotation(direction, up) * AngleAxis(turn * 0.5f, Axes::Up) * Axes::Forward;
}
