/*
 * Answers for an object by walking from it through all its parents and reading the enabled groups
 * on each. Nothing is cached, so a changed group counts from the next call.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Inherit<Component>();
    fields.Optional("alpha", &CanvasGroup::alpha);
    fields.Optional("interactable", &CanvasGroup::interactable);
    fields.Optional("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const CanvasGroup* group : at->FindAll<CanvasGroup>()) {
            if (group->IsEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const CanvasGroup* group : at->FindAll<CanvasGroup>()) {
            // Clamped before multiplying, so an alpha of 2 above one of 0.5 gives 0.5, not 1.
            if (group->IsEnabled()) alpha *= Clamp01(group->alpha);
        }
    }
    return alpha;
}
