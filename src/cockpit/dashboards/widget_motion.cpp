/*
 * Moves one part between two local positions, by a tween or by a jump. The play methods all end in
 * `PlayTo`, which, like the two jumps, first kills the tween held in `_tween`, so the latest call
 * wins and two tweens of one motion do not pull at the part together.
 */
#include "cockpit/dashboards/widget_motion.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Game::Input {

void WidgetMotion::Describe(Fields<WidgetMotion>& fields) {
    fields.Optional("target", &WidgetMotion::target);
    fields.Optional("beginPosition", &WidgetMotion::beginPosition);
    fields.Optional("endPosition", &WidgetMotion::endPosition);
    fields.Optional("duration", &WidgetMotion::duration);
    fields.Optional("ease", &WidgetMotion::ease);
}

void WidgetMotion::PlayForward(const Object* owner, std::function<void()> reached) {
    PlayTo(owner, endPosition, std::move(reached));
}

void WidgetMotion::PlayBackward(const Object* owner, std::function<void()> reached) {
    PlayTo(owner, beginPosition, std::move(reached));
}

void WidgetMotion::PlayForwardFromStart(const Object* owner, std::function<void()> reached) {
    SetBeginState();
    PlayForward(owner, std::move(reached));
}

void WidgetMotion::SetBeginState() {
    _tween.Kill();
    if (SceneObject* part = target.Get()) part->SetLocalPosition(beginPosition);
}

void WidgetMotion::SetEndState() {
    _tween.Kill();
    if (SceneObject* part = target.Get()) part->SetLocalPosition(endPosition);
}

void WidgetMotion::PlayTo(const Object* owner, const Vec3& to, std::function<void()> reached) {
    _tween.Kill();
    SceneObject* part = target.Get();
    if (!part) {
        // With no part to move, the callback runs at once, inside the call, so a caller waiting
        // for it still goes on.
        if (reached) reached();
        return;
    }
    const float way = glm::distance(beginPosition, endPosition);
    const float left = glm::distance(part->LocalPosition(), to);
    // With the ends 4 apart and the part 1 from its goal, 0.12 s becomes 0.12 * 0.25 = 0.03 s. The
    // cap at 1 covers a part that stands outside the stretch, and equal ends give 0 instead of a
    // division by zero.
    const float seconds = way > 0 ? duration * std::min(left / way, 1.0f) : 0;
    Ref<SceneObject> moved = part;
    TweenBuilder tween = Tween(
        owner, [moved] { return moved->LocalPosition(); }, [moved](const Vec3& at) { moved->SetLocalPosition(at); }, to,
        seconds);
    tween.SetEase(ease).SetTarget(part);
    if (reached) tween.OnComplete(std::move(reached));
    _tween = tween;
}

}  // namespace Game::Input
