// A marker of a progress bar (one level of a mission, say) that shows the objects of one state: locked, completed,
// won or lost. Designers place and drive it; showing it plays the animation that hides its default look.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "foundation/kit/ui_system/view.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class ProgressBarMarker : public Bralkit::UiSystem::View {
public:
    NAMED_MEMBER_ENUM(MarkerState, None = 0, Lock = 1, Complete = 2, Win = 3, Lose = 4);

    struct ActiveComponent {
        static void Describe(Fields<ActiveComponent>& fields);

        MarkerState state = MarkerState::None;
        Ref<SceneObject> component;
    };

    static void Describe(Fields<ProgressBarMarker>& fields);

    /// Activates the objects of `state`, deactivates the others.
    void Initialize(MarkerState state);

    std::vector<ActiveComponent> components;
    Ref<Veltweens::VeltweenAnimation> hideDefaultMarkerAnimation;

protected:
    void OnShowStart(bool immediately, Callback continuation) override;
};

}  // namespace ScreenSystem
