// The world's sound: one audio device, opened on first use, that every audio source plays on. The world updates it
// at the end of each frame by unscaled time, since sounds go on at their own speed while the game is slowed or
// paused. The speakers are the default; tests and tools choose their output before the first use.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    /// Before the device is first used; afterwards it is an error and changes nothing.
    void SetSettings(const AudioDevice::Settings& settings);
    AudioDevice& Device();
    Mixer& GetMixer() { return Device().GetMixer(); }

    void OnEndFrame() override;

private:
    World& _world;
    AudioDevice::Settings _settings;
    std::unique_ptr<AudioDevice> _device;
};
