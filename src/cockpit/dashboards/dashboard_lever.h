// The gear lever of the drive dashboard: two positions, Up (forward, +1) and Down (reverse, -1), swapped by each
// tap while the lever is available; None (0) is a lever that cannot be switched and gives no throttle. Its timeline
// plays the knob from its forward pose (the begin state) to its reverse pose (the end state) and back.
#pragma once

#include "cockpit/dashboards/base_dashboard_item.h"
#include "engine/content/named_enum.h"
#include "engine/input/pointer_handlers.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Input {

class DashboardLever final : public BaseDashboardItem, public PointerDownHandler {
public:
    NAMED_MEMBER_ENUM(LeverState, None = 0, Up = 1, Down = -1);

    static void Describe(Fields<DashboardLever>& fields);

    Ref<Veltweens::VeltweenAnimation> leverAnimation;
    LeverState currentLeverState = LeverState::Up;

    LeverState LeverValue() const { return currentLeverState; }
    /// After every switch.
    Event<> OnSwitch;

    /// What a tap does: swaps the state while the lever is available.
    void TrySwitchShifter();
    void OnPointerDown(PointerEvent&) override { TrySwitchShifter(); }

protected:
    void OnStart() override;
};

}  // namespace Game::Input
