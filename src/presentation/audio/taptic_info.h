// Haptic pulses as designer data may hold them, each with its switch and delay. A record plays at once when asked and
// does not consult the player's haptics switch: whoever plays one decides. Only presets exist on this layer.
#pragma once

#include "engine/content/polymorphic_record.h"
#include "presentation/audio/haptics_output.h"

template <class T>
class Fields;

namespace Game::Audio {

class TapticInfo : public PolymorphicRecord {
public:
    static void Describe(Fields<TapticInfo>& fields);

    bool enabled = true;
    float delay = 0;  // s

    virtual void PlayImmediately() const = 0;
};

class PresetTapticInfo final : public TapticInfo {
public:
    static void Describe(Fields<PresetTapticInfo>& fields);

    HapticPresetType presetType = HapticPresetType::MediumImpact;

    /// Nothing for None.
    void PlayImmediately() const override;
};

}  // namespace Game::Audio
