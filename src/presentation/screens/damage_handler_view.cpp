/*
 * Builds the heart row, pops the hearts in one by one and spends them as damage arrives.
 * Initialize fills the list that showing and damage both walk; until then both find no hearts and
 * change none. It adds to the list without emptying it, so it is meant to run once.
 */
#include "presentation/screens/damage_handler_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/screens/player_health.h"
#include "presentation/widgets/grid_builder.h"

namespace ScreenSystem {

void DamageHandlerView::Describe(Fields<DamageHandlerView>& fields) {
    fields.Inherit<View>();
    fields.Required("healthTemplate", &DamageHandlerView::healthTemplate);
    fields.Required("healthRoot", &DamageHandlerView::healthRoot);
    fields.Optional("applyDamageAnimation", &DamageHandlerView::applyDamageAnimation);
    fields.Optional("delayBetweenShowHealth", &DamageHandlerView::delayBetweenShowHealth);
}

void DamageHandlerView::Initialize(int healthCount) {
    if (!healthTemplate || !healthRoot) return;
    if (healthCount > MaxHearts) {
        Log::Warning("{} hearts asked for; the row shows {}", healthCount, MaxHearts);
    }
    const int count = std::clamp(healthCount, 0, MaxHearts);
    const UiRect* cell = healthTemplate->Root().Find<UiRect>();
    // Sizes are cut to whole units: three hearts 60.7 wide count as 60 each, and the root becomes
    // 3 * 60 + 50 = 230 wide.
    const Vec2Int cellSize = cell ? Vec2Int(TruncateToInt(cell->size.x), TruncateToInt(cell->size.y)) : Vec2Int(0);
    healthRoot->size.x = static_cast<float>(count * cellSize.x) + AdditionalRootSize;
    const GridBuilder grid(Vec2Int(count, 1), cellSize, Vec2Int(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& heart = GetWorld().Instantiate(*healthTemplate, &healthRoot->Host());
        if (auto* rect = heart.Find<UiRect>()) rect->position = grid.GetCellPosition(i) + _cellOffset;
        if (auto* health = heart.Find<PlayerHealth>()) _playerHealths.push_back(health);
    }
}

void DamageHandlerView::OnShowStart(bool immediately, Callback continuation) {
    View::OnShowStart(immediately, continuation);
    After(FirstHeartDelay, [this] {
        // The list is read after the first delay, so hearts built in the meantime still join. With
        // 0.1 s between hearts, the third starts 0.3 s after the show.
        for (size_t i = 0; i < _playerHealths.size(); ++i) {
            After(static_cast<float>(i) * delayBetweenShowHealth, [this, heart = _playerHealths[i]] {
                if (heart) heart->Show(false);
            }).Release();
        }
    }).Release();
}

void DamageHandlerView::ApplyDamage(float damage) {
    auto available = [](const Ref<PlayerHealth>& heart) { return heart && heart->Available(); };
    const auto first = std::find_if(_playerHealths.begin(), _playerHealths.end(), available);
    if (first == _playerHealths.end()) return;
    // Both hearts are picked before either is hit, so the choice rests on the row as it stood.
    const auto whole = std::find_if(_playerHealths.begin(), _playerHealths.end(),
                                    [&](const Ref<PlayerHealth>& h) { return available(h) && !h->IsHalfHealth(); });
    // With a half heart followed by whole ones, 0.8 spends the half and takes half of the next
    // whole. With whole hearts alone, both searches find the same one and it takes the full point.
    // The amount merely picks the branch: 3 costs no more than 0.8.
    if (damage > 0.5f) {
        PlayerHealth* hit = first->Get();
        hit->ApplyDamage(1);
        if (whole != _playerHealths.end() && whole->Get() != hit) (*whole)->ApplyDamage(0.5f);
    } else {
        (*first)->ApplyDamage(0.5f);
    }
    if (applyDamageAnimation) applyDamageAnimation->PlayForwardFromStart();
}

}  // namespace ScreenSystem
