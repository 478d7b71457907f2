#include "presentation/screens/transition.h"

#include "engine/content/fields.h"

namespace ScreenSystem {

void Transition::Describe(Fields<Transition>& fields) {
    fields.Inherit<View>();
    fields.Optional("type", &Transition::type);
    fields.Optional("disableOnAwake", &Transition::disableOnAwake);
}

void Transition::OnCreate() {
    View::OnCreate();
    // An overlay that starts inactive is created by its first `Enable`, which must not undo itself.
    if (disableOnAwake && !_enabling) Disable();
}

void Transition::Enable() {
    _enabling = true;
    Host().SetActive(true);
    _enabling = false;
    ResetAnimation();
}

void Transition::Disable() {
    ResetAnimation();
    Host().SetActive(false);
}

}  // namespace ScreenSystem
