// How a widget's moving part travels: between its begin state (at rest: the lever in drive, the button up) and its
// end state (moved: the lever in reverse, the button pressed in), as local positions of the part, by the engine's
// tweens. Playing forward runs towards the end, backward towards the begin, each over the share of `duration` that
// is left of the way, so that a reversal midway takes only as long as the way back.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

class Object;
class SceneObject;
template <class T>
class Fields;

namespace Game::Input {

struct WidgetMotion {
    static void Describe(Fields<WidgetMotion>& fields);

    Ref<SceneObject> target;
    Vec3 beginPosition{0};   // m, local to the target's parent
    Vec3 endPosition{0};     // m
    float duration = 0.12f;  // s, from one state to the other
    Ease ease = Ease::OutQuad;

    /// `owner` owns the tween; `reached` runs once the end (or begin) is reached.
    void PlayForward(const Object* owner, std::function<void()> reached = {});
    void PlayBackward(const Object* owner, std::function<void()> reached = {});
    /// From the begin state, whatever state it is in now.
    void PlayForwardFromStart(const Object* owner, std::function<void()> reached = {});
    void SetBeginState();
    void SetEndState();

private:
    void PlayTo(const Object* owner, const Vec3& to, std::function<void()> reached);

    TweenHandle _tween;
};

}  // namespace Game::Input
