/*
 * Runs showing and hiding through one chain: start hook, animation, finish hook, caller's
 * callback. Show and Hide differ only in the flag they set and the member pointers they give to
 * Run. Each step is handed the next as a callback, so the chain can finish within the call or many
 * frames later, and a hook that drops its callback ends it there.
 */
#include "foundation/kit/ui_system/view.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/kit/extensions/object_extensions.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace Bralkit::UiSystem {

void View::Describe(Fields<View>& fields) {
    fields.Inherit<Component>();
    fields.Optional("viewAnimation", &View::viewAnimation);
    fields.Optional("resetAnimationOnAwake", &View::resetAnimationOnAwake);
    fields.Optional("canvas", &View::canvas);
    fields.Optional("raycaster", &View::raycaster);
    fields.Optional("handleCanvasState", &View::handleCanvasState);
    // The cast selects the overload without arguments, as the name alone would be ambiguous.
    fields.Method("Show", static_cast<void (View::*)()>(&View::Show));
    fields.Method("Hide", static_cast<void (View::*)()>(&View::Hide));
    fields.Method("ResetAnimation", &View::ResetAnimation);
}

void View::OnCreate() {
    if (resetAnimationOnAwake) ResetAnimation();
}

void View::Show(bool immediately, Callback callback) {
    // Set before the chain starts, so hooks and callbacks already read the new state.
    _isShown = true;
    Run(immediately, std::move(callback), &View::OnShowStart, &ViewAnimation::Show, &View::OnShowFinish);
}

void View::Hide(bool immediately, Callback callback) {
    _isShown = false;
    Run(immediately, std::move(callback), &View::OnHideStart, &ViewAnimation::Hide, &View::OnHideFinish);
}

// Calls through the member pointers still dispatch virtually, so a subclass's overrides run. The
// closures copy their arguments because the start hook may continue after this method has
// returned.
void View::Run(bool immediately, Callback callback, Hook start, Play play, Hook finish) {
    (this->*start)(immediately, Bind([=, this] {
                       // Looked up when the start hook continues, not when the request was made,
                       // since the animation may have gone in between.
                       ViewAnimation* animation = Animation();
                       if (!animation) return (this->*finish)(immediately, callback);
                       (animation->*play)(immediately, Bind([=, this] { (this->*finish)(immediately, callback); }));
                   }));
}

void View::ResetAnimation() {
    _isShown = false;
    // Resetting can deliver callbacks left waiting on the timelines. They run with IsShown already
    // false and before the canvas goes off.
    if (ViewAnimation* animation = Animation()) animation->ResetAnimation();
    if (handleCanvasState) SetIsCanvasEnabled(false);
}

void View::OnShowStart(bool, Callback continuation) {
    if (handleCanvasState) SetIsCanvasEnabled(true);
    continuation();
}

void View::OnShowFinish(bool, Callback callback) {
    callback();
}

void View::OnHideStart(bool, Callback continuation) {
    continuation();
}

void View::OnHideFinish(bool, Callback callback) {
    if (handleCanvasState) SetIsCanvasEnabled(false);
    callback();
}

void View::SetIsCanvasEnabled(bool enabled) {
    if (Canvas* found = canvas.Get()) found->SetEnabled(enabled);
}

void View::SetIsRaycasterEnabled(bool enabled) {
    if (CanvasGroup* found = raycaster.Get()) found->blocksRaycasts = enabled;
}

ViewAnimation* View::Animation() const {
    ViewAnimation* animation = viewAnimation.Get();
    return Extensions::ObjectExtensions::IsAlive(animation) ? animation : nullptr;
}

}  // namespace Bralkit::UiSystem
