// The outline that cargo, towed cars and scrap wear: invisible until `Switch (true)` grows its width in over the
// manager's switch time along its switch curve; `Switch (false)` shrinks it back to 0, which takes the materials off.
// A switch during the opposite one turns back from where the width stands.
#pragma once

#include "engine/reactive/subscription.h"
#include "foundation/kit/render/listed_outline.h"

class Routine;

namespace OutlineSystem {

class CustomOutline final : public ListedOutline {
public:
    static void Describe(Fields<CustomOutline>& fields);

    void Switch(bool value);
    /// Sets the width in use at once, past any switch.
    void SetWidth(float value) { CurrentWidth().Set(value); }

protected:
    void OnEnable() override;

private:
    /// One step a frame, the first at once, until the switch time is reached (or 0 going back).
    Routine Animate(bool show);
    /// The width at this share of the switch.
    void ApplyShare(float share);

    float _currentTime = 0;  // s into the switch, within [0, switch time]
    Subscription _currentRoutine;
};

}  // namespace OutlineSystem
