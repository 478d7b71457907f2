// Settings for a whole subtree of the interface: its alpha multiplies into every graphic below, `interactable` off
// turns off every button below, and `blocksRaycasts` off lets pointers pass through everything below to what lies
// behind. Groups nest: alphas multiply, and either switch off anywhere up the chain wins.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether controls on this object may react: every enabled group from it up allows it.
    static bool AllowsInteraction(const SceneObject& object);
    /// The product of the enabled groups' alphas from it up.
    static float AlphaOf(const SceneObject& object);
};
