// A loose piece of scrap that a bulldozer pushes about: a body with its colliders, all of which take the piece's
// physics material when it is made, and an outline that tells the player whether the piece still needs pushing.
// Areas find a piece from any of its colliders.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Collider;
class PhysicsMaterial;

namespace OutlineSystem {
class CustomOutline;
}

namespace Game::Scrap {

class Scrap final : public Component {
public:
    static void Describe(Fields<Scrap>& fields);

    Ref<PhysicsMaterial> physicsMaterial;
    /// May be empty.
    Ref<OutlineSystem::CustomOutline> outline;

    /// Grows the outline in or out.
    void SwitchEffect(bool value);
    void SetOutlineColor(Color color);
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace Game::Scrap
