// One heart of the HUD's heart row: whole, half (its first half lost) or lost, which is final. A hit above one half
// loses it; a hit up to one half halves a whole heart and loses a half one.
#pragma once

#include "foundation/kit/ui_system/view.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class PlayerHealth final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<PlayerHealth>& fields);

    Ref<Veltweens::VeltweenAnimation> applyDamageAnimation;      // played as the heart is lost; may be empty
    Ref<Veltweens::VeltweenAnimation> applyHalfDamageAnimation;  // played as it becomes half; may be empty

    bool Available() const { return _available; }
    bool IsHalfHealth() const { return _isHalfHealth; }

    void ApplyDamage(float damage);

protected:
    void OnCreate() override;

private:
    bool _available = true;
    bool _isHalfHealth = false;
};

}  // namespace ScreenSystem
