/*
 * Passes a press or a release through three stages behind one availability check: the subclass's
 * hook, the handlers, then the event's listeners.
 */
#include "cockpit/dashboards/base_dashboard_button.h"

#include "cockpit/dashboards/dashboard_button_handlers.h"
#include "engine/content/fields.h"

namespace Game::Input {

void BaseDashboardButton::Describe(Fields<BaseDashboardButton>& fields) {
    fields.Inherit<BaseDashboardItem>();
    fields.Optional("command", &BaseDashboardButton::command);
    fields.Optional("handlers", &BaseDashboardButton::handlers);
}

void BaseDashboardButton::OnPointerDown(PointerEvent& event) {
    if (!AvailableInput()) return;
    PointerDownInternal(event);
    for (const auto& handler : handlers) {
        if (auto* live = handler.Get()) live->ProcessDown(*this);
    }
    OnDown.Raise(*this);
}

void BaseDashboardButton::OnPointerUp(PointerEvent& event) {
    // Asked afresh, since a press can change the answer: the crane dashboard locks its own button
    // from `OnDown`.
    if (!AvailableInput()) return;
    PointerUpInternal(event);
    for (const auto& handler : handlers) {
        if (auto* live = handler.Get()) live->ProcessUp(*this);
    }
    OnUp.Raise(*this);
}

}  // namespace Game::Input
