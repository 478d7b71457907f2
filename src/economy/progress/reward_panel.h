// The win screen's panel of the level's money reward, written in thousands ("1.5K"). An update plays its animation
// from the start and writes the new amount `updateValueDelay` seconds later.
#pragma once

#include "foundation/kit/ui_system/view.h"

class Text;

namespace Veltweens {
class VeltweenAnimation;
}

namespace UnlockVehicleSystem {

class RewardPanel final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<RewardPanel>& fields);

    Ref<Text> label;
    Ref<Veltweens::VeltweenAnimation> updateValueAnimation;
    float updateValueDelay = 0.3f;  // s

    void SetValue(int value);
    /// The callback runs when the animation ends, or at once without one.
    void UpdateValue(int value, Callback callback = {});

protected:
    void OnCreate() override;

private:
    Subscription _write;
    Subscription _animationEnd;
};

}  // namespace UnlockVehicleSystem
