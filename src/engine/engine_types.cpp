/*
 * Fills the registry with the engine's types by handing it in turn to the registration functions
 * of anim, audio, physics, render, tween and UI.
 */
#include "engine/engine_types.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterTweenTypes(types);
    RegisterUiTypes(types);
}
