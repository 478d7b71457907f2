/*
 * Runs the OpenAL output behind the voices: it opens a device and context, lends out sources from
 * a pool that grows on demand, and uploads a ready clip once into a buffer that later requests
 * reuse. When opening fails the context stays null, which is the state IsSilent reports. Update
 * moves the voices on before it drops unused buffers, and destruction takes the sources back from
 * the voices before the context goes.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_device_impl.h"
#include "engine/audio/clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace {

// Matches the stereo format the constructor asks of the loopback device; Render sizes its result
// by it.
constexpr int MemoryChannels = 2;

// Returns null when the loopback extension or either of its functions is missing, and the
// constructor then runs silent just as it does without a sound device. The render function is
// handed back through the parameter because Render calls it later.
ALCdevice* OpenMemoryOutput(LPALCRENDERSAMPLESSOFT& renderSamples) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !renderSamples) return nullptr;
    return open(nullptr);
}

}  // namespace

void AudioDevice::Impl::MakeCurrent() const {
    if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

ALuint AudioDevice::Impl::AcquireSource() {
    if (IsSilent()) return 0;
    MakeCurrent();
    // A source is made only when none is free, so the pool grows to the most sounds heard at once
    // and stops at maxSounds.
    if (freeSources.empty() && static_cast<int>(sources.size()) < maxSounds) {
        ALuint source = 0;
        // Clears any earlier error, so that the check below sees only the outcome of alGenSources.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            sources.push_back(source);
            freeSources.push_back(source);
        }
    }
    if (freeSources.empty()) {
        // The warning comes once in the device's life, since the flag is not reset when sources
        // become free.
        if (!warnedFull) Log::Warning("More than {} sounds at once: the rest are silent", sources.size());
        warnedFull = true;
        return 0;
    }
    const ALuint source = freeSources.back();
    freeSources.pop_back();
    return source;
}

void AudioDevice::Impl::ReleaseSource(ALuint source) {
    MakeCurrent();
    alSourceStop(source);
    // Detaches the buffer, because OpenAL refuses to delete one that is still attached to a
    // source.
    alSourcei(source, AL_BUFFER, 0);
    freeSources.push_back(source);
}

ALuint AudioDevice::Impl::BufferFor(const std::shared_ptr<const Clip>& clip) {
    if (!clip->IsReady()) {
        worker.Add(clip);
        // The caller has to ask again later; the clip gets a buffer on the first call after it is
        // ready.
        return 0;
    }
    for (const Buffer& buffer : buffers) {
        // Neither pointer ordering before the other means both share one owner. This needs no lock
        // on the weak pointer, and an expired entry cannot match a new clip that happens to have
        // the same address.
        if (!buffer.clip.owner_before(clip) && !clip.owner_before(buffer.clip)) return buffer.name;
    }
    MakeCurrent();
    const std::span<const int16_t> samples = clip->Samples();
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), ClipSampleRate);
    // Held weakly, so the buffer does not keep its clip alive and DropUnusedBuffers can tell when
    // the last holder has gone.
    buffers.push_back({clip, name});
    return name;
}

void AudioDevice::Impl::DropUnusedBuffers() {
    std::erase_if(buffers, [this](const Buffer& buffer) {
        if (!buffer.clip.expired()) return false;
        MakeCurrent();
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
}

// Sources go before buffers, since an attached buffer cannot be deleted, and the context is
// released before it is destroyed. It also cleans up after a half-finished open, where there is a
// device but no context. Clearing both pointers makes a second call do nothing.
void AudioDevice::Impl::Close() {
    if (context) {
        MakeCurrent();
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

AudioDevice::AudioDevice() : AudioDevice(Settings{}) {}

AudioDevice::AudioDevice(const Settings& settings) : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    impl.maxSounds = std::max(settings.maxSounds, 1);
    // Leaves the context null without a warning, unlike a failed open.
    if (settings.output == Output::Silent) return;
    const bool memory = settings.output == Output::Memory;
    impl.device = memory ? OpenMemoryOutput(impl.renderSamples)
                         : alcOpenDevice(settings.deviceName.empty() ? nullptr : settings.deviceName.c_str());
    std::vector<ALCint> attributes{ALC_MONO_SOURCES, impl.maxSounds};
    if (memory) {
        // Plain stereo at a known rate, without a limiter or head filters, so that tests can measure it.
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, MemoryRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    // OpenAL reads the attributes as pairs up to this closing zero.
    attributes.push_back(0);
    if (impl.device) impl.context = alcCreateContext(impl.device, attributes.data());
    if (!impl.context) {
        const std::string wanted = memory                        ? "memory output"
                                   : settings.deviceName.empty() ? "default"
                                                                 : settings.deviceName;
        Log::Warning("No sound device ({}): the game runs silent", wanted);
        impl.Close();
        return;
    }
    impl.MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    SetListener(_listener);
}

AudioDevice::~AudioDevice() {
    // Voices may outlive the device: each gives its source back while the context still exists,
    // then loses its pointer to the device.
    for (Voice* voice : _voices) {
        voice->ReleaseSource();
        voice->_device = nullptr;
    }
    _impl->Close();
}

bool AudioDevice::IsSilent() const {
    return _impl->IsSilent();
}

void AudioDevice::SetListener(const Pose& pose) {
    _listener = pose;
    if (_impl->IsSilent()) return;
    _impl->MakeCurrent();
    // Our z axis points forward; OpenAL's points back.
    const Vec3 forward = pose.rotation * Axes::Forward;
    const Vec3 up = pose.rotation * Axes::Up;
    // Position and both directions flip z together, so the scene is mirrored as a whole: a
    // listener at (0, 0, 5) facing (0, 0, 1) becomes one at (0, 0, -5) facing (0, 0, -1).
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Prepare(const std::shared_ptr<const Clip>& clip) {
    if (clip && !_impl->IsSilent()) _impl->worker.Add(clip);
}

void AudioDevice::FinishSynthesis() {
    _impl->worker.Finish();
}

void AudioDevice::Update(float seconds) {
    for (size_t i = 0; i < _voices.size(); ++i) {
        _voices[i]->Advance(seconds);
        _voices[i]->Refresh();
    }
    // Comes after the voices, so a clip let go during this step loses its buffer in the same
    // update.
    _impl->DropUnusedBuffers();
}

std::vector<float> AudioDevice::Render(int frames) {
    // Starts as zeros, which is the silence other outputs return. 100 frames give 200 floats, and
    // a negative count gives none.
    std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * MemoryChannels);
    if (_impl->renderSamples && _impl->device && frames > 0)
        _impl->renderSamples(_impl->device, samples.data(), frames);
    return samples;
}

int AudioDevice::SoundingCount() const {
    // With 5 sources made and 2 of them free, 3 are in use.
    return static_cast<int>(_impl->sources.size() - _impl->freeSources.size());
}
