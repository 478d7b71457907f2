// One sound that the game plays on an audio device: a clip, with its volume, pitch, loop flag, mixer group and,
// if it has one, a place in the world (metres, in world axes). Settings may change at any time and hold from one
// play to the next. Time in the clip moves with game time times the pitch, as the device is updated; a voice that
// is not looping stops by itself at the clip's end.
//
// The voice must not outlive its device's use: a voice whose device is gone stays silent.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

class AudioDevice;
class Clip;

class Voice {
public:
    static constexpr float MinPitch = 0.01f;  // times the clip's own speed
    static constexpr float MaxPitch = 8;

    explicit Voice(AudioDevice& device);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    const std::shared_ptr<const Clip>& GetClip() const { return _clip; }
    /// Stops the voice first when the clip is another.
    void SetClip(std::shared_ptr<const Clip> clip);

    /// Linear, 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Speed and pitch together, 1 as synthesised.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// The mixer group, "Master" unless set. A group the device's mixer lacks is an error, and plays as the master.
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group);
    /// None is heard as if at the listener, without direction or distance.
    const std::optional<Vec3>& Position() const { return _position; }
    void SetPosition(const std::optional<Vec3>& position);

    /// Seconds into the clip; Play starts a stopped voice from here.
    float Time() const { return _time; }
    void SetTime(float seconds);

    /// Starts from Time(), resumes a paused voice, or restarts a playing one from the start. Without a clip, nothing.
    void Play();
    void Pause();
    /// Silences it and rewinds to the start.
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

private:
    friend class AudioDevice;
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    void Refresh();
    void StartSource();
    void ReleaseSource();
    void ApplyGain();
    void ApplySettings();
    void ApplyPosition();
    bool CanSound() const;

    AudioDevice* _device;
    std::shared_ptr<const Clip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    std::string _group = "Master";
    std::optional<Vec3> _position;
    float _time = 0;
    State _state = State::Stopped;
    unsigned _source = 0;   // the output source it holds, if any
    bool _started = false;  // this play has reached the output, so a source that ran out is not restarted
};
