/*
 * Shows a view after a delay and hides it only if it is shown, without keeping any state of its
 * own about either.
 */
#include "presentation/screens/view_info.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/kit/ui_system/view.h"

namespace ScreenSystem {

using Bralkit::UiSystem::View;

void ViewInfo::Describe(Fields<ViewInfo>& fields) {
    fields.Optional("showDelay", &ViewInfo::showDelay);
    fields.Optional("view", &ViewInfo::view);
}

void ViewInfo::Show(Component& owner) const {
    if (!view.Get()) {
        Log::Warning("{}not set VIEW", owner.Describe());
        return;
    }
    // Captures the view's reference and not `this`, so the timer does not depend on this object
    // still existing.
    owner.After(showDelay, [shown = view] {
        if (View* live = shown.Get()) live->Show(false);
    });
}

void ViewInfo::Hide(bool immediately) const {
    View* live = view.Get();
    if (live && live->IsShown()) live->Hide(immediately);
}

}  // namespace ScreenSystem
