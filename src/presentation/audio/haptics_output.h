// Where the game's haptic pulses go: a backend that plays a preset on the device. The window's rumble plays them on
// a desktop that has one; without a backend (tests, tools, a machine without rumble) a pulse does nothing. Presets
// are the kinds a phone's haptics offer, by the values designer data saves.
#pragma once

#include <memory>

#include "engine/content/named_enum.h"

class World;

namespace Game::Audio {

NAMED_ENUM(HapticPresetType, None = -1, Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4,
           MediumImpact = 5, HeavyImpact = 6, RigidImpact = 7, SoftImpact = 8);

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticPresetType preset) = 0;
};

/// The world's one backend.
class HapticsOutput {
public:
    static HapticsOutput& Of(World& world);

    void SetBackend(std::unique_ptr<HapticsBackend> backend) { _backend = std::move(backend); }
    HapticsBackend* Backend() const { return _backend.get(); }
    /// Nothing for None or without a backend.
    void Play(HapticPresetType preset);

private:
    std::unique_ptr<HapticsBackend> _backend;
};

}  // namespace Game::Audio
