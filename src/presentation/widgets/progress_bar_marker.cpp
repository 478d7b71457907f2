/*
 * Switches a marker's objects by state and starts its animation when the view is shown. Initialize
 * can be called again with another state, since it sets each listed object on or off afresh.
 */
#include "presentation/widgets/progress_bar_marker.h"

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void ProgressBarMarker::ActiveComponent::Describe(Fields<ActiveComponent>& fields) {
    fields.Optional("state", &ActiveComponent::state);
    fields.Optional("component", &ActiveComponent::component);
}

void ProgressBarMarker::Describe(Fields<ProgressBarMarker>& fields) {
    fields.Inherit<View>();
    fields.Optional("components", &ProgressBarMarker::components);
    fields.Optional("hideDefaultMarkerAnimation", &ProgressBarMarker::hideDefaultMarkerAnimation);
}

void ProgressBarMarker::Initialize(MarkerState state) {
    for (const ActiveComponent& entry : components) {
        // Entries may share a state and then show together; a state with no entry switches them
        // all off.
        if (SceneObject* object = entry.component.Get()) object->SetActive(entry.state == state);
    }
}

void ProgressBarMarker::OnShowStart(bool immediately, Callback continuation) {
    if (Veltweens::VeltweenAnimation* animation = hideDefaultMarkerAnimation.Get()) animation->PlayForwardFromStart();
    // The continuation goes to the base class alone, so it isn't tied to the end of the animation
    // above.
    View::OnShowStart(immediately, continuation);
}

}  // namespace ScreenSystem
