// A particle system drawn among the interface: the interface finds particle systems on the objects of its canvases
// as it finds graphics, and draws each where it stands in the canvas' order, like a `UiModel`: its particles as one
// mesh, placed by the system's space (the object's, or the canvas' world), lit when they are models, in a slice of
// depth of their own on overlays, clipped by masks around them. Canvas-group alpha fades blended particles; a group
// faded out to nothing hides them. Units are the canvas'.
#pragma once

#include "engine/core/math.h"

class ParticleSystem;
class UiDrawList;
struct MeshData;
struct UiMeshSlot;

/// Adds the system's particles to the list; `view` is the camera's rotation, which quads face, and `scratch` a mesh
/// to build them in, kept by the caller for its room.
void DrawParticles(UiDrawList& list, const ParticleSystem& system, UiMeshSlot& slot, const Quat& view,
                   MeshData& scratch);
