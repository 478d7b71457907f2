/*
 * Holds a level's health as a float that Initialize fills from the damage settings and ApplyDamage
 * lowers, passing each loss on to the game screen. Initialize has to run first: until then the
 * pool is 0, so any damage would count as running out.
 */
#include "levels/lifecycle/level_damage_handler.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "presentation/screens/game_screen.h"
#include "vehicles/model/damage_settings.h"

namespace Core::LevelSystem {

using Game::Vehicle::DamageSettings;

void LevelDamageHandler::Describe(Fields<LevelDamageHandler>& fields) {
    fields.Inherit<Component>();
}

void LevelDamageHandler::Initialize(ScreenSystem::GameScreen* screen, bool showHearts) {
    _screen = screen;
    const int maxHealth = DamageSettings::Instance().MAXHealth();
    _availableHealth = static_cast<float>(maxHealth);
    if (!showHearts) return;
    _initialized = true;
    if (screen) screen->InitializeHealth(maxHealth);
}

void LevelDamageHandler::ApplyDamage(float damage) {
    if (_availableHealth > 0) {
        _availableHealth -= damage;
        if (ScreenSystem::GameScreen* screen = _screen.Get()) screen->RegisterDamage(damage);
    }
    // A hit may overshoot: with 0.5 left, damage of 1 leaves -0.5 and ends here too.
    if (_availableHealth > 0) return;
    if (DamageSettings::Instance().Unbreakable()) {
        _availableHealth = 0;
        return;
    }
    _onRegisterMaxDamage.Raise();
}

bool LevelDamageHandler::IsFullHealth() const {
    const DamageSettings& settings = DamageSettings::Instance();
    // Going back by 1 asks about the level just finished: saved index 5 checks 4.
    if (!settings.CanUseDamageSystem(SaturatingSubtract(Statistics::Instance().LevelIndex().Get(), 1))) return true;
    return NearlyEqual(_availableHealth, static_cast<float>(settings.MAXHealth()));
}

}  // namespace Core::LevelSystem
