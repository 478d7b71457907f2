/*
 * Opens the audio device on the first call that needs it and steps it once a frame. Reaching for
 * the mixer opens it too, so settings must be chosen before either is used.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/log.h"

AudioSystem::AudioSystem(World& world) : _world(world) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetSettings(const AudioDevice::Settings& settings) {
    if (_device) {
        Log::Error("The audio device is open already: its settings cannot change");
        return;
    }
    _settings = settings;
}

AudioDevice& AudioSystem::Device() {
    if (!_device) _device = std::make_unique<AudioDevice>(_settings);
    return *_device;
}

void AudioSystem::OnEndFrame() {
    // Does not open the device by itself, so a world without sound never has one.
    if (_device) _device->Update(_world.Time().unscaledDeltaTime);
}
