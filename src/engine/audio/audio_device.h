// The sound output: the speakers, or memory through the loopback device, which mixes only when asked and so lets
// tests and tools hear real samples. Without a sound device it warns once and stays silent, and every call still
// works.
//
// Voices are the device's sounds. What the game reads of a voice (whether it plays, its time in the clip) follows
// game time, which the caller steps with Update(seconds), so it is the same with or without a device; what is
// heard follows it. A voice holds an output source only while it sounds, and a finished sound gives its source
// back, so maxSounds limits sounds heard at once, not sounds made. Update also applies the mixer and starts voices
// whose clips have become ready.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/math.h"

class Clip;
class Voice;

class AudioDevice {
public:
    /// Silent is for runs that want no sound, such as tests and tools; it does not warn.
    enum class Output { Speakers, Memory, Silent };

    struct Settings {
        Output output = Output::Speakers;
        std::string deviceName;  // empty is the system's default
        int maxSounds = 128;     // heard at once; a sound past that is silent until a source is free
    };

    static constexpr int MemoryRate = 44100;  // Hz, frames a second of memory output

    /// The speakers of the system's default device.
    AudioDevice();
    explicit AudioDevice(const Settings& settings);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    Mixer& GetMixer() { return _mixer; }
    const Mixer& GetMixer() const { return _mixer; }

    /// Where the game hears from: voices with a position sound from there relative to it.
    const Pose& Listener() const { return _listener; }
    void SetListener(const Pose& pose);

    /// Starts synthesising a clip on the worker thread, so that it is ready when first played.
    void Prepare(const std::shared_ptr<const Clip>& clip);
    /// Waits until every clip asked for so far is synthesised. For tools and tests; the game never waits.
    void FinishSynthesis();

    /// Moves every voice on by game time, applies the mixer, starts what has become ready and frees what ended.
    void Update(float seconds);

    /// Memory output mixes the next frames, as interleaved stereo. Any other output gives silence of that size.
    std::vector<float> Render(int frames);

    /// Output sources in use now.
    int SoundingCount() const;

private:
    friend class Voice;
    struct Impl;

    std::unique_ptr<Impl> _impl;
    Mixer _mixer;
    Pose _listener;
    std::vector<Voice*> _voices;  // in the order they were made
};
