// A sound on a scene object: a clip played at a volume and pitch through a mixer group, and, when `spatial`, heard
// from the object's place. Its fields apply when it plays and at every late hook while it sounds, so game code may
// set them directly (an engine's pitch following its speed). A disabled source falls silent and picks up where it
// was when enabled again; a destroyed one stops.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Voice;

class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip;
    float volume = 1;  // linear, 0..1
    float pitch = 1;   // times the clip's own speed
    bool loop = false;
    std::string group = "Master";  // of the mixer
    bool playOnStart = false;
    bool spatial = false;  // heard from the object's position rather than at the listener

    /// Starts from Time(), resumes when paused, or restarts when playing.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void Apply();

    std::unique_ptr<Voice> _voice;
    Ref<AudioClip> _appliedClip;
    bool _resumeOnEnable = false;
};
