// How a surface slides and bounces, as an asset that many colliders share: a designer tunes a kind of thing (scrap
// metal, rubber) once and gives it to every collider of that kind. Applying it writes both values into the collider;
// the pair rules of Collider mix them with what it touches.
#pragma once

#include "engine/scene/asset.h"

class Collider;

class PhysicsMaterial final : public Asset {
public:
    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = 0.6f;
    float bounce = 0;

    void ApplyTo(Collider& collider) const;
};
