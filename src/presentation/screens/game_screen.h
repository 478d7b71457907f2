// The in-level HUD. The level binds it to itself and reports to it: its health pool builds the heart row and
// mirrors every loss on it, and the level hides the countdown when it ends.
#pragma once

#include "foundation/kit/ui_system/view.h"

namespace ScreenSystem {

class DamageHandlerView;
class LevelTimerView;

class GameScreen final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<GameScreen>& fields);

    Ref<DamageHandlerView> damageHandlerView;  // the heart row; may be empty
    Ref<LevelTimerView> timer;                 // the countdown; may be empty

    void InitializeHealth(int healthCount);
    void RegisterDamage(float damage);
    /// Stops the countdown's display and hides it when shown.
    void TryHideTimer();
};

}  // namespace ScreenSystem
