/*
 * Shows and hides a zone's marker by timers. Show and Hide schedule the changes, and the timers
 * later switch the host object, play the effects and toggle the arrow, each after its own delay.
 * The arrow is shared between the two through _arrow.
 */
#include "levels/scenario/zone_visual.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Game::Scenario {

void ZoneVisual::Describe(Fields<ZoneVisual>& fields) {
    fields.Inherit<Component>();
    fields.Optional("showDelay", &ZoneVisual::showDelay);
    fields.Optional("hideDelay", &ZoneVisual::hideDelay);
    fields.Optional("mainEffect", &ZoneVisual::mainEffect);
    fields.Optional("completeEffect", &ZoneVisual::completeEffect);
    fields.Optional("completeEffectDelay", &ZoneVisual::completeEffectDelay);
    fields.Optional("arrowTemplate", &ZoneVisual::arrowTemplate);
    fields.Optional("arrowShowDelay", &ZoneVisual::arrowShowDelay);
    fields.Optional("arrowHideDelay", &ZoneVisual::arrowHideDelay);
}

void ZoneVisual::OnCreate() {
    if (mainEffect) mainEffect->Stop(true, true);
    if (completeEffect) completeEffect->Stop(true, true);
    Host().SetActive(false);
}

void ZoneVisual::Show(SceneObject* arrowPoint) {
    if (arrowTemplate) {
        const SceneObject& at = arrowPoint ? *arrowPoint : Host();
        const Pose pose = at.GetPose();
        // The arrow becomes a sibling of the marker, not its child, so switching the host off does
        // not take the arrow with it and the two can have different hide delays.
        SceneObject& arrow = GetWorld().Instantiate(*arrowTemplate, Host().Parent());
        arrow.SetPose(pose.position, pose.rotation);
        arrow.SetActive(false);
        _arrow = &arrow;
    }
    After(showDelay, [this] {
        Host().SetActive(true);
        if (mainEffect) mainEffect->Play();
    }).Release();
    // The captured arrow is compared with _arrow, so if a second Show has replaced it before this
    // timer fires, the older arrow stays hidden.
    After(arrowShowDelay, [this, arrow = _arrow] {
        if (arrow && arrow == _arrow) arrow->SetActive(true);
    }).Release();
}

void ZoneVisual::Hide() {
    if (completeEffect) {
        After(completeEffectDelay, [this] {
            if (completeEffect) completeEffect->Play();
        }).Release();
    }
    After(hideDelay, [this] { Host().SetActive(false); }).Release();
    // Reads _arrow when the timer fires, not when Hide is called.
    After(arrowHideDelay, [this] {
        if (_arrow) _arrow->SetActive(false);
    }).Release();
}

}  // namespace Game::Scenario
