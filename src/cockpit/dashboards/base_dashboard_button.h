// A command button of a dashboard: pressing and releasing it raise `OnDown` and `OnUp`, which the drive dashboard
// turns into its command string for the vehicle's add-ons (lights, dump body, fork, horn). Its handlers give the
// visual response, in list order, before the events. Nothing happens while the button is unavailable, so a
// button that became unavailable while held raises no release.
#pragma once

#include <string>
#include <vector>

#include "cockpit/dashboards/base_dashboard_item.h"
#include "engine/input/pointer_handlers.h"

namespace Game::Input {

namespace DashboardButtonHandlers {
class DashboardButtonHandler;
}

class BaseDashboardButton : public BaseDashboardItem, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Fields<BaseDashboardButton>& fields);

    std::string command;
    std::vector<Ref<DashboardButtonHandlers::DashboardButtonHandler>> handlers;

    const std::string& Command() const { return command; }

    Event<BaseDashboardButton&> OnDown;
    Event<BaseDashboardButton&> OnUp;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    virtual void PointerDownInternal(PointerEvent&) {}
    virtual void PointerUpInternal(PointerEvent&) {}
};

}  // namespace Game::Input
