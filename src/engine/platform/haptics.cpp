/*
 * Opens the first SDL device that can rumble and keeps it until destruction. Play looks up a
 * strength and a length for the preset and hands them to that device; with none open, it returns
 * at once.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/core/log.h"

struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
};

Haptics::Haptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        // SDL plays a rumble only after the rumble has been initialised, so a device that fails
        // either test is closed and the next one is tried.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            _device = std::make_unique<Device>(Device{haptic});
            return;
        }
        SDL_HapticClose(haptic);
    }
}

Haptics::~Haptics() {
    // The device has to be closed while the haptic subsystem is still running.
    if (_device) SDL_HapticClose(_device->haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::HasDevice() const {
    return _device != nullptr;
}

Haptics::Pattern Haptics::PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 12};
        case HapticPreset::Light: return {0.35f, 20};
        case HapticPreset::Medium: return {0.6f, 35};
        case HapticPreset::Heavy: return {1.0f, 60};
        case HapticPreset::Rigid: return {0.9f, 15};
        case HapticPreset::Soft: return {0.3f, 50};
        case HapticPreset::Success: return {0.5f, 80};
        case HapticPreset::Warning: return {0.75f, 120};
        case HapticPreset::Failure: return {1.0f, 200};
    }
    return {};
}

void Haptics::Play(HapticPreset preset) {
    if (!_device) return;
    const Pattern pattern = PatternOf(preset);
    if (SDL_HapticRumblePlay(_device->haptic, pattern.strength, static_cast<Uint32>(pattern.milliseconds)) != 0)
        Log::Warning("Haptic rumble failed: {}", SDL_GetError());
}
