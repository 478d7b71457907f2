/*
 * Keeps a screen's hide open until the child views it sent away are gone. `HideView` lists each
 * such view, `ChildHidden` strikes it off, and `OnHideFinish` either completes at once or parks
 * its completion for the strike that empties the list. The code also grants a one-time permission
 * to leave and shows children after a delay.
 */
#include "presentation/screens/screen.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "presentation/widgets/animated_button.h"

namespace ScreenSystem {

using Bralkit::UiSystem::View;

void Screen::Describe(Fields<Screen>& fields) {
    fields.Inherit<View>();
}

bool Screen::TryLeave() {
    if (_isLeaving) return false;
    _isLeaving = true;
    for (AnimatedButton* button : Host().FindAllInChildren<AnimatedButton>(true)) button->SetIsEnabled(false);
    return true;
}

View* Screen::ShowViewWithDelay(View* view, float delay, Callback callback) {
    if (!view) return nullptr;
    // The view may be destroyed during the delay; then nothing is shown and the callback does not
    // run.
    Ref<View> shown = view;
    After(delay, [shown, callback] {
        if (View* live = shown.Get()) live->Show(false, callback);
    });
    return view;
}

void Screen::HideView(View* view, bool immediately) {
    if (!view || !view->Host().IsActive()) return;
    const Ref<View> hidden = view;
    // Listed before the hide starts, so that a hide ending at once finds its entry; listed once,
    // because the first completion removes it.
    if (std::find(_activeViews.begin(), _activeViews.end(), hidden) == _activeViews.end()) {
        _activeViews.push_back(hidden);
    }
    view->Hide(immediately, Bind([this, hidden] { ChildHidden(hidden); }));
}

void Screen::ChildHidden(const Ref<View>& view) {
    const auto found = std::find(_activeViews.begin(), _activeViews.end(), view);
    if (found == _activeViews.end()) return;
    _activeViews.erase(found);
    if (!_activeViews.empty()) return;
    // The list is taken over first, so that a callback can park another without disturbing this
    // loop.
    std::vector<Callback> parked = std::move(_hideFinishCallbacks);
    _hideFinishCallbacks.clear();
    for (const Callback& callback : parked) callback();
}

void Screen::OnHideFinish(bool immediately, Callback callback) {
    View::OnHideFinish(immediately, Bind([this, callback] {
                           // A child view destroyed meanwhile never calls back; it is not waited for.
                           std::erase_if(_activeViews, [](const Ref<View>& view) { return !view.Get(); });
                           if (_activeViews.empty()) {
                               callback();
                           } else {
                               _hideFinishCallbacks.push_back(callback);
                           }
                       }));
}

}  // namespace ScreenSystem
