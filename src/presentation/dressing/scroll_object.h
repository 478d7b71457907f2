// Objects that drift endlessly along a line (clouds over a park, crates on a belt): a `ScrollObjectController` lays
// copies of `objectTemplate` under `holder` every `distanceBetweenSpawn` metres from `firstPoint` towards
// `secondPoint`, each turned about the up axis by a random angle of `randomRotateRange`, and sets each moving at
// `scrollSpeed` metres a second. A `ScrollObject` that reaches the line's end comes back at its start, and its scale
// follows `scaleInfo`'s curve over the line (so that objects can grow in at the start and shrink away at the end).
//
// Positions are local: the line's two points, the holder and the objects share their parent's space.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "foundation/kit/values/min_max.h"

class Template;

namespace Game {

class ScrollObjectController;

class ScrollObject : public Component {
public:
    struct ScaleInfo {
        static void Describe(Fields<ScaleInfo>& fields);

        Vec3 startScale{1};
        Vec3 finishScale{1};
        Curve scaleCurve = Curve::Linear();
    };

    static void Describe(Fields<ScrollObject>& fields);

    /// Replaces the movement it had: from now on, each frame, it moves on along the line and wraps at its end.
    void StartMove(Ref<SceneObject> first, Ref<SceneObject> second, float speed, ScaleInfo scaleInfo);
    /// One frame of the movement.
    void Move(float seconds);

private:
    Ref<SceneObject> _first;
    Ref<SceneObject> _second;
    float _speed = 0;
    ScaleInfo _scaleInfo;
    Subscription _moveObjectDisposable;
};

class ScrollObjectController : public Component {
public:
    static void Describe(Fields<ScrollObjectController>& fields);

    Ref<SceneObject> firstPoint;
    Ref<SceneObject> secondPoint;
    Ref<Template> objectTemplate;
    Ref<SceneObject> holder;
    MinMaxFloat randomRotateRange;   // degrees
    float distanceBetweenSpawn = 1;  // m
    float scrollSpeed = 1;           // m/s
    ScrollObject::ScaleInfo scaleInfo;

    /// Lays the objects out again and sets them moving.
    void Regenerate();
    const std::vector<Ref<ScrollObject>>& SpawnedObjects() const { return _spawnedObjects; }

protected:
    void OnCreate() override { Regenerate(); }

private:
    void Generate();
    void StartMoveObjects();
    std::vector<ScrollObject*> ObjectsUnderHolder() const;

    std::vector<Ref<ScrollObject>> _spawnedObjects;
};

}  // namespace Game
