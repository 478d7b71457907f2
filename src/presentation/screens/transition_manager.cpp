/*
 * Runs overlays through enable, show, hide and disable, with `_activeTransitions` marking those in
 * use from the start of `Show` until the frame after `Hide` has finished. Callers are called back
 * at once when the type has no overlay, when one in use is shown again, or when one not in use is
 * hidden.
 */
#include "presentation/screens/transition_manager.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace ScreenSystem {

void TransitionManager::Describe(Fields<TransitionManager>& fields) {
    fields.Inherit<Component>();
    fields.Optional("transitions", &TransitionManager::transitions);
}

Transition* TransitionManager::TryGetTransition(TransitionType type) const {
    for (const Ref<Transition>& transition : transitions) {
        if (Transition* live = transition.Get(); live && live->Type() == type) return live;
    }
    return nullptr;
}

bool TransitionManager::IsActive(const Transition& transition) const {
    return std::find(_activeTransitions.begin(), _activeTransitions.end(), &transition) != _activeTransitions.end();
}

void TransitionManager::Show(TransitionType type, bool immediately, Callback callback) {
    Transition* transition = TryGetTransition(type);
    if (!transition || IsActive(*transition)) {
        callback();
        return;
    }
    // Marked before the animation starts, so that a `Show` made from inside it is turned away.
    _activeTransitions.emplace_back(transition);
    transition->Enable();
    transition->Show(immediately, Bind([this, callback] { NextFrame([callback] { callback(); }); }));
}

void TransitionManager::Hide(TransitionType type, bool immediately, Callback callback) {
    Transition* transition = TryGetTransition(type);
    if (!transition || !IsActive(*transition)) {
        callback();
        return;
    }
    const Ref<Transition> hidden = transition;
    transition->Hide(immediately, Bind([this, hidden, callback] {
                         NextFrame([this, hidden, callback] {
                             // The overlay may have been destroyed during the wait; its entry is
                             // erased all the same.
                             if (Transition* live = hidden.Get()) live->Disable();
                             // Erased before the callback, which can therefore show the same
                             // overlay again.
                             std::erase(_activeTransitions, hidden);
                             callback();
                         });
                     }));
}

}  // namespace ScreenSystem
