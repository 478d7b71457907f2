// The truck crane's geometry, which its crane mode drives every frame: where the stick takes the hook over the
// ground, how far the boom may reach, and how the turntable, the boom and the rope follow the hook.
//
// The hook travels in the turntable's horizontal plane, at most `maxRange` from it, and never nearer than `minRange`:
// a hook pushed inside that inner circle slides round it towards where the stick points, at the same speed. The boom
// is a pivot aimed at the hook, a tip section placed at the hook's distance, and two middle sections that stretch
// along their z to share the extension beyond the shortest boom half and half. The rope stretches along its y and the
// hook block hangs at its end. Lengths are read from the parts as they stand at rest. Metres, seconds, degrees.
#pragma once

#include <span>

#include "engine/core/math.h"

class SceneObject;

namespace Game::CraneSystem {

/// The point moved up or down to height `y`.
inline Vec3 AtHeight(Vec3 point, float y) {
    point.y = y;
    return point;
}

/// A margin of the range beyond the farthest cargo item, and one beyond the farthest destination.
inline constexpr float AdditionalDistance = 1.5f;
inline constexpr float ContainerAdditionalDistance = 2.5f;

/// How far the hook may go from `turntable`: the farthest of `minRange` and the given places, taken in the turntable's
/// horizontal plane, plus a margin that is wider when a destination is the farthest.
float MaxCraneRange(const Vec3& turntable, float minRange, std::span<const Vec3> cargoItems,
                    std::span<const Vec3> destinations);

/// The stick's deflection as a direction over the ground: up is away from a camera whose right axis is given. A zero
/// deflection gives a zero direction.
Vec3 StickDirection(Vec2 input, const Vec3& cameraRight);

/// Keeps the hook out of the inner circle round the turntable, sliding it round towards the goal.
class InnerCircle {
public:
    /// `current` and `goal` lie in the turntable's plane; `step` is how far the hook may move this frame.
    Vec3 Check(const Vec3& center, const Vec3& axis, float radius, Vec3 current, const Vec3& goal, float step);

private:
    bool _onCircleMovement = false;
    Vec3 _prevCirclePoint{0};
};

/// The boom's parts and their measures at rest.
class CarCraneBoom {
public:
    struct Parts {
        SceneObject* pivot = nullptr;
        SceneObject* second = nullptr;
        SceneObject* third = nullptr;
        SceneObject* tip = nullptr;
        SceneObject* endHandPoint = nullptr;
        SceneObject* rope = nullptr;
        SceneObject* hookBlock = nullptr;
    };
    /// Lengths of the stretched parts as they stand at rest (their models' extents).
    struct Lengths {
        float second = 1;
        float third = 1;
        float rope = 1;
    };

    /// Takes the measures from the parts as they stand now; `hookPoint` hangs under the tip's end.
    void Measure(const Parts& parts, const Lengths& lengths, const SceneObject& hookPoint);
    /// Aims the pivot at the hook and stretches the sections to reach it.
    void Follow(const Parts& parts, const Vec3& hookPoint) const;
    /// Pays the rope out `extra` metres beyond its rest length.
    void HangRope(const Parts& parts, float extra) const;

    /// The shortest boom, pivot to tip end, squared: the hook stays outside the sphere of that radius.
    float SqrCraneHandsLenght() const { return _sqrCraneHandsLenght; }
    float RopeLength() const { return _jawHandlerLenght; }

private:
    float _secondCraneHandLenght = 1;
    float _thirdCraneHandLenght = 1;
    float _thirdCraneHandOffset = 0;
    float _endCranePointYOffset = 0;
    float _minHandLenght = 0;
    float _sqrCraneHandsLenght = 0;
    float _jawHandlerLenght = 1;
};

/// Turns the turntable about its own vertical towards `target`, keeping only its yaw.
void FaceTurntable(SceneObject& turntable, const Vec3& target);

}  // namespace Game::CraneSystem
