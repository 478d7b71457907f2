// The confetti and congratulation overlay that the next level's HUD shows during its unlock intro. Its timings are
// the star track's: the confetti after `DelayBeforeShowConfetti` for `ShowConfettiDuration`, the congratulation (when
// the track shows it) after `DelayBeforeShowCongratsView` for `ShowCongratsViewDuration`, and the whole overlay
// switched off after `DisableCongratsViewDuration`.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace UnlockVehicleSystem {

class UnlockVehicleView final : public Component {
public:
    static void Describe(Fields<UnlockVehicleView>& fields);

    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<Bralkit::UiSystem::ViewAnimation> animation;

    void Show();
    void SwitchConfetti(bool play);

protected:
    void OnCreate() override;
};

}  // namespace UnlockVehicleSystem
