/*
 * Turns presses on the object into scale tweens. An accepted press sets `_isPointerDown`, and the
 * release plays only if that flag is set, so the two stay paired.
 */
#include "presentation/widgets/button_animator.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"

namespace ScreenSystem {

void ButtonAnimator::Describe(Fields<ButtonAnimator>& fields) {
    fields.Inherit<Component>();
    fields.Optional("onDownVector", &ButtonAnimator::onDownVector);
    fields.Optional("onUpVector", &ButtonAnimator::onUpVector);
}

void ButtonAnimator::OnCreate() {
    _button = Host().Find<Button>();
}

void ButtonAnimator::OnPointerDown(PointerEvent&) {
    if (!_button || !_button->IsActiveAndEnabled()) return;
    _isPointerDown = true;
    ScaleTo(onDownVector, OnDownDuration, true);
}

void ButtonAnimator::OnPointerUp(PointerEvent&) {
    // Tests the flag and not the button, so a button disabled while held down still returns to
    // `onUpVector`.
    if (!_isPointerDown) return;
    _isPointerDown = false;
    ScaleTo(onUpVector, OnUpDuration, false);
}

void ButtonAnimator::ScaleTo(const Vec3& scale, float seconds, bool down) {
    // Ends the tween of the other direction first, or both would write the scale. The new one
    // starts from the present scale: lifted after 0.05 s of a press from 1 to 0.95, it springs
    // back from 0.9625.
    GetWorld().System<TweenSystem>().Kill(*this);
    SceneObject* object = &Host();
    Tween(
        this, [object] { return object->LocalScale(); }, [object](const Vec3& now) { object->SetLocalScale(now); },
        scale, seconds)
        .SetEase(down ? Ease::OutQuad : Ease::OutElastic)
        .SetTarget(this);
}

}  // namespace ScreenSystem
