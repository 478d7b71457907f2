/*
 * Keeps a voice's state and clock apart from the OpenAL source that makes it audible, so a voice
 * can play on with no source at all. Advance moves the clock and decides when the play ends;
 * Refresh gives back a source that ran out, renews the gain, or starts a play that has not been
 * heard yet. Setters store their value first and pass it on only if a source is held, while
 * StartSource applies them all.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_device_impl.h"
#include "engine/audio/clip.h"
#include "engine/core/log.h"

Voice::Voice(AudioDevice& device) : _device(&device) {
    device._voices.push_back(this);
}

Voice::~Voice() {
    // Without a device there is no list to leave and no source to give back.
    if (!_device) return;
    ReleaseSource();
    std::erase(_device->_voices, this);
}

void Voice::SetClip(std::shared_ptr<const Clip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
    if (_device && _clip) _device->Prepare(_clip);
}

void Voice::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyGain();
}

void Voice::SetPitch(float pitch) {
    _pitch = Clamp(pitch, MinPitch, MaxPitch);
    // Tests the argument, not the clamped value, so NaN becomes 1 whatever the clamp made of it.
    if (std::isnan(pitch)) _pitch = 1;
    ApplySettings();
}

void Voice::SetLoop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void Voice::SetGroup(std::string group) {
    if (_device && !_device->GetMixer().HasGroup(group)) {
        Log::Error("A voice plays in the mixer group \"{}\", which the mixer lacks", group);
    }
    _group = std::move(group);
    ApplyGain();
}

void Voice::SetPosition(const std::optional<Vec3>& position) {
    _position = position;
    ApplyPosition();
}

void Voice::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0;
    _time = Clamp(seconds, 0.0f, length);
    if (!_source || _state == State::Stopped) return;  // a stopped voice's source is only running out
    _device->_impl->MakeCurrent();
    alSourcef(_source, AL_SEC_OFFSET, _time);
}

void Voice::Play() {
    if (!_clip) return;
    if (_state == State::Paused) {
        _state = State::Playing;
        if (_source) {
            _device->_impl->MakeCurrent();
            alSourcePlay(_source);
        }
        return;
    }
    // Only a playing voice rewinds; a stopped one keeps the time given to SetTime.
    if (_state == State::Playing) _time = 0;
    _state = State::Playing;
    _started = false;
    StartSource();
}

void Voice::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    if (!_source) return;
    _device->_impl->MakeCurrent();
    alSourcePause(_source);
}

void Voice::Stop() {
    _state = State::Stopped;
    _time = 0;
    _started = false;
    ReleaseSource();
}

void Voice::Advance(float seconds) {
    if (_state != State::Playing) return;
    // _clip is set here: Play refuses to start without one, and SetClip stops the voice before
    // changing it.
    const float length = _clip->Length();
    _time += seconds * _pitch;
    if (_time < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot so the loop stays in time: 2.3 s into a 2 s clip becomes 0.3 s.
        _time = std::fmod(_time, length);
    } else {
        // What is heard may lag a little: the source runs out by itself and is freed then.
        _state = State::Stopped;
        _time = 0;
    }
}

void Voice::Refresh() {
    if (_source) {
        ALint state = AL_STOPPED;
        _device->_impl->MakeCurrent();
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            ReleaseSource();
        } else {
            // Repeated on each refresh, which is how changed mixer volumes reach a sounding voice.
            ApplyGain();
        }
    }
    // Retries a play that found no buffer or source. The clock has run on, so after 0.3 s at pitch
    // 1 the sound joins 0.3 s in.
    if (_state == State::Playing && !_source && !_started) StartSource();
}

bool Voice::CanSound() const {
    return _device && !_device->IsSilent() && _clip;
}

void Voice::StartSource() {
    if (!CanSound()) return;
    AudioDevice::Impl& impl = *_device->_impl;
    const ALuint buffer = impl.BufferFor(_clip);
    if (!buffer) return;
    if (!_source) _source = impl.AcquireSource();
    if (!_source) return;
    impl.MakeCurrent();
    // OpenAL refuses a new buffer on a source that is playing or paused, as a reused one may be.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    ApplySettings();
    ApplyPosition();
    ApplyGain();
    // Set after the buffer, since the offset is a place within it.
    alSourcef(_source, AL_SEC_OFFSET, _time);
    alSourcePlay(_source);
    _started = true;
}

void Voice::ReleaseSource() {
    if (!_source) return;
    _device->_impl->ReleaseSource(_source);
    // Zero marks that none is held, so a second release does nothing.
    _source = 0;
}

void Voice::ApplyGain() {
    if (!_source) return;
    _device->_impl->MakeCurrent();
    alSourcef(_source, AL_GAIN, _volume * _device->GetMixer().Gain(_group));
}

void Voice::ApplySettings() {
    if (!_source) return;
    _device->_impl->MakeCurrent();
    alSourcef(_source, AL_PITCH, _pitch);
    alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcef(_source, AL_MAX_GAIN, MaxSourceGain);
}

void Voice::ApplyPosition() {
    if (!_source) return;
    _device->_impl->MakeCurrent();
    // Our z axis points forward; OpenAL's points back.
    const Vec3 at = _position.value_or(Vec3(0));
    // Without a position the origin is taken relative to the listener, which puts the sound at the
    // listener wherever that is.
    alSourcei(_source, AL_SOURCE_RELATIVE, _position ? AL_FALSE : AL_TRUE);
    alSource3f(_source, AL_POSITION, at.x, at.y, -at.z);
    alSourcef(_source, AL_REFERENCE_DISTANCE, HearingDistance);
}
