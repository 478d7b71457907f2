/*
 * Passes a pulse to the current world's haptics output only while the saved switch is on, reading
 * it at each pulse.
 */
#include "presentation/audio/taptic_controller.h"

#include "engine/content/fields.h"

namespace Game::Audio {

void TapticController::Describe(Fields<TapticController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
}

ReactiveProperty<bool>& TapticController::IsEnabled() {
    // Created on first use and then kept, so all callers share one property.
    if (!_isEnabled) _isEnabled = std::make_unique<Bralkit::SaveSystem::BoolPrefsReactiveProperty>(PrefsKey, false);
    return *_isEnabled;
}

void TapticController::PlayPreset(HapticPresetType preset) {
    if (preset == HapticPresetType::None || !IsEnabled().Get()) return;
    HapticsOutput::Of(World::Current()).Play(preset);
}

}  // namespace Game::Audio
