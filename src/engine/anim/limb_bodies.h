// A figure's limbs belong either to its animator, which writes their poses every frame, or to physics, whose bodies
// carry them as a loose, jointed figure. The bodies stand on the limbs' own objects, each with its colliders and with
// the joints that hold it to the limb above.
//
// While the animator has the limbs, their bodies (kinematic), colliders and joints are switched off, so an animated
// figure costs the physics nothing however many walk about. Handed to physics, the animator stops and every body
// starts where its limb stands, moving with the figure, its joints holding the limbs as they stood; handed back, the
// bodies stop where they lie and the animator cross-fades from there to the state it plays.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Animator;
class Body;
class Collider;

namespace LimbBodies {

/// The limbs go to physics: `velocity` (m/s) is what every body starts with, the figure's own motion.
void GiveToPhysics(Animator* animator, std::span<const Ref<Body>> bodies, std::span<const Ref<Collider>> colliders,
                   const Vec3& velocity);
/// The limbs go (or stay) with the animator, which blends from where they stand over `blendSeconds`.
void GiveToAnimator(Animator* animator, std::span<const Ref<Body>> bodies, std::span<const Ref<Collider>> colliders,
                    float blendSeconds);

}  // namespace LimbBodies
