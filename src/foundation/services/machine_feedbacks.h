// The sound and haptic answers to what the player does with a machine: a trailer coupled, the gear lever or a
// dashboard button tapped.
#pragma once

#include "foundation/services/provided.h"

namespace Game::Services {

class MachineFeedbacks {
public:
    /// None when the game provides no feedbacks.
    static MachineFeedbacks* Current() { return Provided<MachineFeedbacks>::Find(); }

    virtual void PlayCoupling() const = 0;
    virtual void PlayTapDashboardShifter() const = 0;
    virtual void PlayTapDashboardButton() const = 0;

protected:
    ~MachineFeedbacks() = default;
};

}  // namespace Game::Services
