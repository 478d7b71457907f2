// Tweens of a pose: position, rotation and scale of a scene object, of a rigid body's object (moved as code moves
// objects, not by the solver) and of an interface rectangle. Positions and scales follow the eased factor beyond
// [0, 1] when an ease overshoots. Values are metres and Euler degrees; interface positions are canvas units.
//
// An interface rectangle is placed by layout every frame, so its position tween moves the rectangle's `position`
// from its anchors (`Self`), or puts its pivot at a world point (`World`); its rotation and scale are the object's.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/core/math.h"
#include "foundation/kit/veltweens/tween_target.h"
#include "foundation/kit/veltweens/veltween.h"

class Body;
class UiRect;

namespace Veltweens {

class PositionTween : public Veltween {
public:
    static void Describe(Fields<PositionTween>& fields);

    Space space = Space::Self;
    Vec3 startPosition{0};
    Vec3 endPosition{0};

protected:
    Vec3 PositionAt(float t) const { return LerpUnclamped(startPosition, endPosition, t); }
};

class VeltweenPosition final : public PositionTween {
public:
    static void Describe(Fields<VeltweenPosition>& fields);
    Ref<SceneObject> target;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenRigidbodyPosition final : public PositionTween {
public:
    static void Describe(Fields<VeltweenRigidbodyPosition>& fields);
    Ref<Body> target;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenUIPosition final : public PositionTween {
public:
    static void Describe(Fields<VeltweenUIPosition>& fields);
    Ref<UiRect> target;

protected:
    void UpdateInternal(float t) override;
};

class RotationTween : public Veltween {
public:
    /// `Euler` turns the angles as a vector, its length moving linearly, with the factor clamped; `Default` blends
    /// the two rotations as they are, unclamped.
    NAMED_MEMBER_ENUM(RotationType, Euler = 0, Default = 1);

    static void Describe(Fields<RotationTween>& fields);

    Space space = Space::Self;
    RotationType rotationType = RotationType::Euler;
    Vec3 startRotation{0};  // Euler degrees
    Vec3 endRotation{0};

protected:
    Quat RotationAt(float t) const;
};

class VeltweenRotation final : public RotationTween {
public:
    static void Describe(Fields<VeltweenRotation>& fields);
    Ref<SceneObject> target;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenRigidbodyRotation final : public RotationTween {
public:
    static void Describe(Fields<VeltweenRigidbodyRotation>& fields);
    Ref<Body> target;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenUIRotation final : public RotationTween {
public:
    static void Describe(Fields<VeltweenUIRotation>& fields);
    Ref<UiRect> target;

protected:
    void UpdateInternal(float t) override;
};

class VeltweenScale final : public Veltween {
public:
    static void Describe(Fields<VeltweenScale>& fields);
    Ref<SceneObject> target;
    Vec3 startScale{0};
    Vec3 endScale{0};

protected:
    void UpdateInternal(float t) override;
};

class VeltweenUIScale final : public Veltween {
public:
    static void Describe(Fields<VeltweenUIScale>& fields);
    Ref<UiRect> target;
    Vec3 startScale{0};
    Vec3 endScale{0};

protected:
    void UpdateInternal(float t) override;
};

}  // namespace Veltweens
