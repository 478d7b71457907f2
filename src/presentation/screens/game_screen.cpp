#include "presentation/screens/game_screen.h"

#include "engine/content/fields.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/level_timer_view.h"

namespace ScreenSystem {

void GameScreen::Describe(Fields<GameScreen>& fields) {
    fields.Inherit<View>();
    fields.Optional("damageHandlerView", &GameScreen::damageHandlerView);
    fields.Optional("timer", &GameScreen::timer);
}

void GameScreen::InitializeHealth(int healthCount) {
    if (DamageHandlerView* row = damageHandlerView.Get()) row->Initialize(healthCount);
}

void GameScreen::RegisterDamage(float damage) {
    if (DamageHandlerView* row = damageHandlerView.Get()) row->ApplyDamage(damage);
}

void GameScreen::TryHideTimer() {
    LevelTimerView* view = timer.Get();
    if (!view) return;
    view->StopTimer();
    if (view->IsShown()) view->Hide(false);
}

}  // namespace ScreenSystem
