/*
 * Reads haptic pulses from data and plays a preset pulse on the current world's output at once;
 * `enabled` and `delay` are not looked at here but left to the caller.
 */
#include "presentation/audio/taptic_info.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Game::Audio {

void TapticInfo::Describe(Fields<TapticInfo>& fields) {
    fields.Optional("enabled", &TapticInfo::enabled);
    fields.Optional("delay", &TapticInfo::delay);
}

void PresetTapticInfo::Describe(Fields<PresetTapticInfo>& fields) {
    fields.Inherit<TapticInfo>();
    fields.Optional("presetType", &PresetTapticInfo::presetType);
}

void PresetTapticInfo::PlayImmediately() const {
    HapticsOutput::Of(World::Current()).Play(presetType);
}

}  // namespace Game::Audio
