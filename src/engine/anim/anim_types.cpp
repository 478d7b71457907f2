/*
 * Enters the animation types into the registry it is given, each under a fixed name and by its
 * kind: record, asset, enum or component. It keeps no state of its own, and a new animation type
 * needs its own line here.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/type_registry.h"

void RegisterAnimTypes(TypeRegistry& types) {
    types.AddRecord<AnimationTrack>("AnimationTrack");
    types.AddAsset<AnimationClip>("AnimationClip");
    types.AddEnum<AnimatorParameterKind>("AnimatorParameterKind");
    types.AddEnum<AnimatorConditionMode>("AnimatorConditionMode");
    types.AddEnum<AnimatorCulling>("AnimatorCulling");
    types.AddRecord<AnimatorParameter>("AnimatorParameter");
    types.AddRecord<AnimatorCondition>("AnimatorCondition");
    types.AddRecord<AnimatorTransition>("AnimatorTransition");
    types.AddRecord<AnimatorState>("AnimatorState");
    types.AddAsset<AnimatorController>("AnimatorController");
    types.AddComponent<Animator>("Animator");
}
