/*
 * Polls the widget each late frame and switches the two object lists only when the answer differs
 * from the one last shown.
 */
#include "cockpit/dashboards/availability_look.h"

#include "cockpit/dashboards/base_dashboard_item.h"
#include "engine/content/fields.h"

namespace Game::Input {

void AvailabilityLook::Describe(Fields<AvailabilityLook>& fields) {
    fields.Inherit<Component>();
    fields.Required("item", &AvailabilityLook::item);
    fields.Optional("availableLook", &AvailabilityLook::availableLook);
    fields.Optional("lockedLook", &AvailabilityLook::lockedLook);
}

void AvailabilityLook::OnEnable() {
    // An empty `_shown` equals neither true nor false, so enabling always applies the look at
    // once.
    _shown.reset();
    OnLateFrame();
}

void AvailabilityLook::OnLateFrame() {
    const BaseDashboardItem* widget = item.Get();
    // An unset widget counts as locked.
    const bool available = widget && widget->AvailableInput();
    if (_shown != available) Show(available);
}

void AvailabilityLook::Show(bool available) {
    _shown = available;
    for (const Ref<SceneObject>& object : availableLook) {
        if (object) object->SetActive(available);
    }
    for (const Ref<SceneObject>& object : lockedLook) {
        if (object) object->SetActive(!available);
    }
}

}  // namespace Game::Input
