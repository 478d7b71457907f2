// The level's health pool, on the level's root object beside Level, which initialises it. It starts at the damage
// rules' maxHealth, loses what each counted collision costs (half points occur), mirrors every loss on the HUD's
// heart row, and raises OnRegisterMaxDamage when it runs out, on which the level fails, unless the rules make the
// vehicle unbreakable: then it stays at 0. Health only goes down; a new level builds a new pool.
#pragma once

#include "engine/scene/component.h"

namespace ScreenSystem {
class GameScreen;
}

namespace Core::LevelSystem {

class LevelDamageHandler final : public Component {
public:
    static void Describe(Fields<LevelDamageHandler>& fields);

    /// `showHearts`: whether the damage system applies to this level, so that the HUD builds its heart row.
    void Initialize(ScreenSystem::GameScreen* screen, bool showHearts);
    void ApplyDamage(float damage);

    float AvailableHealth() const { return _availableHealth; }
    /// Read after completion has advanced the saved index: true whenever the damage system did not apply to that
    /// level.
    bool IsFullHealth() const;
    /// The heart row was built for this level.
    bool Initialized() const { return _initialized; }
    /// Raised on every damage while the pool is at or below 0, unless the rules make the vehicle unbreakable.
    Event<>& OnRegisterMaxDamage() { return _onRegisterMaxDamage; }

private:
    Ref<ScreenSystem::GameScreen> _screen;
    float _availableHealth = 0;
    bool _initialized = false;
    Event<> _onRegisterMaxDamage;
};

}  // namespace Core::LevelSystem
