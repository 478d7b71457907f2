/*
 * Keeps one output per world and filters out None before it can reach the backend through Play.
 */
#include "presentation/audio/haptics_output.h"

#include "engine/scene/world.h"

namespace Game::Audio {

HapticsOutput& HapticsOutput::Of(World& world) {
    return world.Singleton<HapticsOutput>();
}

void HapticsOutput::Play(HapticPresetType preset) {
    if (preset != HapticPresetType::None && _backend) _backend->Play(preset);
}

}  // namespace Game::Audio
