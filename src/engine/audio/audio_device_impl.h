// Private to engine/audio: the OpenAL side of the audio device, shared by the device and its voices.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/synthesis_worker.h"

inline constexpr float HearingDistance = 5;   // m within which a placed voice is heard at full volume
inline constexpr float MaxSourceGain = 1000;  // how far a source's gain may rise with the mixer's groups

struct AudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // memory output only
    int maxSounds = 0;
    std::vector<ALuint> sources;      // made so far, at most maxSounds
    std::vector<ALuint> freeSources;  // of those, the ones no voice holds
    bool warnedFull = false;

    struct Buffer {
        std::weak_ptr<const Clip> clip;
        ALuint name = 0;
    };
    std::vector<Buffer> buffers;

    SynthesisWorker worker;

    bool IsSilent() const { return context == nullptr; }
    /// OpenAL calls go to the current context, which is the whole process's; each device makes itself current.
    void MakeCurrent() const;
    /// 0 when none is free and no more may be made.
    ALuint AcquireSource();
    void ReleaseSource(ALuint source);
    /// The clip's samples on the output; 0 while it is being synthesised.
    ALuint BufferFor(const std::shared_ptr<const Clip>& clip);
    /// Frees the buffers of clips that nobody holds any more.
    void DropUnusedBuffers();
    void Close();
};
