// Conversions between our maths types and Bullet's, for this folder's source files only. Bullet is built in single
// precision here, like our types.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline Pose ToPose(const btTransform& transform) {
    return {ToVec3(transform.getOrigin()), ToQuat(transform.getRotation())};
}
