// The HUD's heart row: one heart per point of the level's maximum health, laid out in one row centred in healthRoot
// (canvas units), popping in one after another as the row shows. The level's health pool reports each counted
// collision: above one half costs a whole heart (a half heart first, when there is one), up to one half costs half a
// heart. The row and its hearts live as long as the HUD.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/kit/ui_system/view.h"

class Template;
class UiRect;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class PlayerHealth;

class DamageHandlerView final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<DamageHandlerView>& fields);

    /// Canvas units of the root beyond its hearts.
    static constexpr float AdditionalRootSize = 50;
    /// A designer's or a remote record's huge maximum health builds no more hearts than this.
    static constexpr int MaxHearts = 20;
    /// s from the row's show to its first heart.
    static constexpr float FirstHeartDelay = 0.1f;

    Ref<Template> healthTemplate;  // a PlayerHealth
    Ref<UiRect> healthRoot;
    Ref<Veltweens::VeltweenAnimation> applyDamageAnimation;  // may be empty
    float delayBetweenShowHealth = 0.1f;                     // s

    void Initialize(int healthCount);
    void ApplyDamage(float damage);
    const std::vector<Ref<PlayerHealth>>& Hearts() const { return _playerHealths; }

protected:
    void OnShowStart(bool immediately, Callback continuation) override;

private:
    Vec2 _cellOffset{-13, 0};
    std::vector<Ref<PlayerHealth>> _playerHealths;
};

}  // namespace ScreenSystem
