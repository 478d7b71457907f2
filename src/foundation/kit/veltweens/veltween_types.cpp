/*
 * Enters the tween enums, records and components in the type registry, under the names by which
 * designer data refers to them. One call does it all, and each type's fields come from its own
 * `Describe`.
 */
#include "foundation/kit/veltweens/veltween_types.h"

#include "engine/content/type_registry.h"
#include "foundation/kit/veltweens/material_tweens.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/tween_event.h"
#include "foundation/kit/veltweens/ui_tweens.h"
#include "foundation/kit/veltweens/veltween.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Veltweens {

// The strings are separate from the C++ names: renaming a class must leave its string alone, or
// data that uses the old name no longer matches. `VeltweenBase` has no entry because it is
// abstract; a timeline takes in its fields through `Inherit`.
void RegisterVeltweenTypes(TypeRegistry& types) {
    types.AddEnum<VeltweenState>("VeltweenState");
    types.AddEnum<LoopType>("LoopType");
    types.AddEnum<EasingMethod>("EasingMethod");
    types.AddEnum<EasingType>("EasingType");
    // Data names the pair of flags as one.
    types.AddEnum<ExecuteFlag>("ExecuteFlag");
    types.AddRecord<TweenEvent>("TweenEvent");
    // Usable by itself: its `UpdateInternal` does nothing, so it can time events without changing
    // a target.
    types.AddComponent<Veltween>("Veltween");

    // A record, since a timeline holds its entries by value in a list.
    types.AddRecord<TweenInfo>("TweenInfo");
    types.AddComponent<VeltweenAnimation>("VeltweenAnimation");

    types.AddEnum<Space>("Space");
    // Nested in `RotationTween`, but registered by its bare name.
    types.AddEnum<RotationTween::RotationType>("RotationType");
    types.AddComponent<VeltweenPosition>("VeltweenPosition");
    types.AddComponent<VeltweenRigidbodyPosition>("VeltweenRigidbodyPosition");
    types.AddComponent<VeltweenUIPosition>("VeltweenUIPosition");
    types.AddComponent<VeltweenRotation>("VeltweenRotation");
    types.AddComponent<VeltweenRigidbodyRotation>("VeltweenRigidbodyRotation");
    types.AddComponent<VeltweenUIRotation>("VeltweenUIRotation");
    types.AddComponent<VeltweenScale>("VeltweenScale");
    types.AddComponent<VeltweenUIScale>("VeltweenUIScale");
    types.AddComponent<VeltweenUIRectTransform>("VeltweenUIRectTransform");
    types.AddComponent<VeltweenCanvasGroup>("VeltweenCanvasGroup");
    types.AddComponent<VeltweenUIColor>("VeltweenUIColor");
    types.AddComponent<VeltweenUIShadow>("VeltweenUIShadow");
    types.AddComponent<VeltweenMaterialColor>("VeltweenMaterialColor");
    types.AddComponent<VeltweenShaderColor>("VeltweenShaderColor");
    types.AddComponent<VeltweenShaderFloat>("VeltweenShaderFloat");
}

}  // namespace Veltweens
