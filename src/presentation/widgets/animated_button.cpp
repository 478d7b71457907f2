/*
 * Ties whether the button can be clicked to the phases of the view's show and hide. A click on the
 * inner button passes through one listener, which plays the feedback and raises `_onClick` for the
 * screens. The show and hide overrides each do their own step first, then hand over to `View`.
 */
#include "presentation/widgets/animated_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace ScreenSystem {

void AnimatedButton::Describe(Fields<AnimatedButton>& fields) {
    fields.Inherit<View>();
    fields.Optional("button", &AnimatedButton::button);
    fields.Optional("setObjectActive", &AnimatedButton::setObjectActive);
    fields.Optional("feedbackType", &AnimatedButton::feedbackType);
}

void AnimatedButton::OnCreate() {
    View::OnCreate();
    if (Button* inner = button.Get()) {
        // Off from the start, since only the end of a show switches it on; otherwise it could be
        // clicked before it was first shown.
        inner->SetInteractable(false);
        // Code may click a button that a finger could not; it counts only while the button is usable.
        Listen(inner->onClick.listeners, [this, inner] {
            if (!inner->IsInteractable()) return;
            Game::Audio::GameFeedbacks::Instance().PlayButtonFeedback(feedbackType);
            _onClick.Raise();
        });
    }
}

void AnimatedButton::OnDestroy() {
    View::OnDestroy();
    _onClick.RemoveAll();
}

void AnimatedButton::SetIsEnabled(bool enabled) {
    if (Button* inner = button.Get()) inner->SetInteractable(enabled);
}

void AnimatedButton::OnShowStart(bool immediately, Callback continuation) {
    // Set before the base starts the show, while the hide switches the object off only in its
    // finish step, so the object is active for the whole of both animations.
    if (setObjectActive) Host().SetActive(true);
    View::OnShowStart(immediately, continuation);
}

void AnimatedButton::OnShowFinish(bool immediately, Callback callback) {
    SetIsEnabled(true);
    View::OnShowFinish(immediately, callback);
}

void AnimatedButton::OnHideStart(bool immediately, Callback continuation) {
    SetIsEnabled(false);
    View::OnHideStart(immediately, continuation);
}

void AnimatedButton::OnHideFinish(bool immediately, Callback callback) {
    if (setObjectActive) Host().SetActive(false);
    View::OnHideFinish(immediately, callback);
}

}  // namespace ScreenSystem
