// The player's haptics switch and the one door every haptic pulse of the game passes through. The switch is saved
// under "is_taptic_enabled" and is off on a fresh install; the settings screen sets it. A settings asset, loaded on
// first use.
#pragma once

#include <memory>

#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/save_system/prefs_reactive_property.h"
#include "presentation/audio/haptics_output.h"

namespace Game::Audio {

class TapticController final : public AssetSingleton<TapticController> {
public:
    static void Describe(Fields<TapticController>& fields);

    static constexpr const char* PrefsKey = "is_taptic_enabled";

    /// Setting it saves it at once.
    ReactiveProperty<bool>& IsEnabled();
    /// Plays the preset on the device while the switch is on; None plays nothing.
    void PlayPreset(HapticPresetType preset);

private:
    std::unique_ptr<Bralkit::SaveSystem::BoolPrefsReactiveProperty> _isEnabled;
};

}  // namespace Game::Audio
