// Plays the full-screen transitions. A caller shows one, does its work in the callback while the screen is covered
// (the frame after the cover is complete), and hides it again; the hide calls back the frame after it has finished,
// with the overlay inactive.
//
// A transition that is already active, showing or hiding, calls a second `Show` back at once.
#pragma once

#include <vector>

#include "foundation/kit/scene_singleton.h"
#include "presentation/screens/transition.h"

namespace ScreenSystem {

class TransitionManager final : public SceneSingleton<TransitionManager> {
public:
    static void Describe(Fields<TransitionManager>& fields);

    void Show(TransitionType type, bool immediately, Callback callback = {});
    void Hide(TransitionType type, bool immediately, Callback callback = {});

    /// Shown and not yet hidden.
    const std::vector<Ref<Transition>>& ActiveTransitions() const { return _activeTransitions; }

    std::vector<Ref<Transition>> transitions;

private:
    Transition* TryGetTransition(TransitionType type) const;
    bool IsActive(const Transition& transition) const;

    std::vector<Ref<Transition>> _activeTransitions;
};

}  // namespace ScreenSystem
