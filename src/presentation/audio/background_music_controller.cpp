/*
 * Keeps a looping source for each music entry that has a clip and changes music by fading their
 * volumes. SwitchMusic starts the tracks of the new type while stopping the others; a repeated
 * request for gameplay music fades it out and RenewGameplayMusic draws a clip again. Playback
 * positions come from the world time, so a track enters where it would be had it looped since time
 * zero. Start and stop fades are tied to their source, which lets KillFades end an old one before
 * a new one begins.
 */
#include "presentation/audio/background_music_controller.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/content/fields.h"
#include "engine/tween/tween_system.h"
#include "presentation/audio/audio_manager_pro.h"

namespace Game::Audio {

namespace {

/// Where the running game time falls in the clip, in seconds.
float LoopPosition(const AudioSource& source, double time) {
    const float length = source.clip ? source.clip->GetClip()->Length() : 0;
    // At 95 s of game time a 30 s clip gives 5 s. A missing or empty clip gives 0, which avoids a
    // remainder by zero.
    return length > 0 ? static_cast<float>(std::fmod(time, static_cast<double>(length))) : 0;
}

// With `complete` the fade jumps to its end and its completion step runs, which for a fade-out
// stops the source. Without it the fade is dropped and the volume stays where it was.
void KillFades(AudioSource& source, bool complete = false) {
    World::Current().System<TweenSystem>().Kill(source, complete);
}

}  // namespace

void BackgroundMusicController::MusicInfo::Describe(Fields<MusicInfo>& fields) {
    fields.Required("type", &MusicInfo::type);
    fields.Required("audioName", &MusicInfo::audioName);
    fields.Optional("startDuration", &MusicInfo::startDuration);
    fields.Optional("startCurve", &MusicInfo::startCurve);
    fields.Optional("stopDuration", &MusicInfo::stopDuration);
    fields.Optional("stopCurve", &MusicInfo::stopCurve);
}

void BackgroundMusicController::VolumeInfo::Describe(Fields<VolumeInfo>& fields) {
    fields.Optional("volume", &VolumeInfo::volume);
    fields.Optional("minDuration", &VolumeInfo::minDuration);
    fields.Optional("minCurve", &VolumeInfo::minCurve);
    fields.Optional("maxDuration", &VolumeInfo::maxDuration);
    fields.Optional("maxCurve", &VolumeInfo::maxCurve);
}

void BackgroundMusicController::Describe(Fields<BackgroundMusicController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("volumeInfo", &BackgroundMusicController::volumeInfo);
    fields.Optional("musicInfos", &BackgroundMusicController::musicInfos);
}

void BackgroundMusicController::OnStart() {
    AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
    // Without the manager the track set stays empty, and the loops over it in the other methods do
    // nothing.
    if (!audio) return;
    for (const MusicInfo& info : musicInfos) {
        // Created rather than played, so these sources are outside the category's limit and
        // ClearUnusedAudio does not collect them.
        AudioHandle track = audio->TryCreateAudio(AudioCategoryType::Music, info.audioName);
        if (!track) continue;
        // New sources come at full volume; silence here lets the first start fade up from nothing.
        track->Source()->volume = 0;
        track->Source()->loop = true;
        // The entry is kept by address, so `musicInfos` must not grow, shrink or be reordered
        // after this.
        _audioObjectSet.emplace_back(&info, std::move(track));
    }
}

void BackgroundMusicController::SwitchMusic(MusicType type, bool immediately) {
    if (type != _currentMusicType) {
        // A renewal still pending belongs to the gameplay music that is now being left.
        _renewal.Cancel();
        // Old and new tracks are handled in the same pass, so their fades overlap as a crossfade.
        for (auto& [info, track] : _audioObjectSet) {
            AudioSource* source = track->Source();
            if (!source) continue;
            if (info->type == type) {
                StartTrack(*info, *source, immediately);
            } else {
                StopTrack(*info, *source, immediately);
            }
        }
        _currentMusicType = type;
        return;
    }
    // Asking again for the current type has an effect for gameplay music alone, where it brings a
    // fresh random pick.
    if (type != MusicType::Gameplay) return;
    float delay = 0;
    bool first = true;
    for (auto& [info, track] : _audioObjectSet) {
        if (info->type != MusicType::Gameplay) continue;
        // The wait is half the fade-out of the first gameplay entry: with a `stopDuration` of 2 s
        // the clip is exchanged after 1 s, cutting the fade short.
        if (first) delay = info->stopDuration * 0.5f;
        first = false;
        if (AudioSource* source = track->Source()) StopTrack(*info, *source, immediately);
    }
    _renewal = After(delay, [this, immediately] { RenewGameplayMusic(immediately); });
}

void BackgroundMusicController::RenewGameplayMusic(bool immediately) {
    for (auto& [info, track] : _audioObjectSet) {
        if (info->type != MusicType::Gameplay) continue;
        AudioSource* source = track->Source();
        AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
        AudioClip* clip = audio ? audio->TryGetClip(info->audioName) : nullptr;
        if (!source || !clip) return;
        // A fade-out still running ends now, silent and stopped.
        KillFades(*source, true);
        source->clip = clip;
        source->SetTime(LoopPosition(*source, GetWorld().Time().time));
        // The start waits a frame and is held in `_renewal`, so a switch to another type in
        // between still cancels it. The handle is copied into the callback, which keeps the track
        // alive until then.
        _renewal = NextFrame([this, info = info, track = track, immediately] {
            if (AudioSource* renewed = track->Source()) StartTrack(*info, *renewed, immediately);
        });
        return;
    }
}

void BackgroundMusicController::StartTrack(const MusicInfo& info, AudioSource& source, bool immediately) {
    if (source.IsPlaying()) return;
    KillFades(source);
    // The position is set again from the current time, since time has passed since the track was
    // made or its clip exchanged.
    source.SetTime(LoopPosition(source, GetWorld().Time().time));
    source.Play();
    const float full = volumeInfo.volume.max;
    if (immediately) {
        source.volume = full;
        return;
    }
    // The fade holds a reference that it checks at each step, so it does nothing once the source
    // is gone.
    Ref<AudioSource> faded = &source;
    // Starts from the present volume, so a track that is not silent rises without a jump. The
    // target set here is what KillFades searches by.
    Tween(this, source.volume, full, info.startDuration,
          [faded](const float& volume) {
              if (faded) faded->volume = volume;
          })
        .SetEase(info.startCurve)
        .SetTarget(&source);
}

void BackgroundMusicController::StopTrack(const MusicInfo& info, AudioSource& source, bool immediately) {
    // Tracks that are not playing are passed over, so a switch leaves idle ones as they are.
    if (!source.IsPlaying()) return;
    KillFades(source);
    if (immediately) {
        source.volume = 0;
        source.Stop();
        return;
    }
    Ref<AudioSource> faded = &source;
    Tween(this, source.volume, 0.0f, info.stopDuration,
          [faded](const float& volume) {
              if (faded) faded->volume = volume;
          })
        .SetEase(info.stopCurve)
        .SetTarget(&source)
        .OnComplete([faded] {
            // The source is stopped when the fade has finished, not before, so the music is heard
            // going down.
            if (faded) faded->Stop();
        });
}

void BackgroundMusicController::SetMinVolume() {
    FadeAllPlaying(volumeInfo.volume.min, volumeInfo.minDuration, volumeInfo.minCurve);
}

void BackgroundMusicController::SetMaxVolume() {
    FadeAllPlaying(volumeInfo.volume.max, volumeInfo.maxDuration, volumeInfo.maxCurve);
}

// Changes loudness without stopping anything: a source lowered to the minimum plays on and can be
// raised again.
void BackgroundMusicController::FadeAllPlaying(float volume, float duration, const Curve& curve) {
    for (auto& [info, track] : _audioObjectSet) {
        AudioSource* source = track->Source();
        // Idle tracks are left out, so they keep the volume from which their next start fades up.
        if (!source || !source->IsPlaying()) continue;
        Ref<AudioSource> faded = source;
        Tween(this, source->volume, volume, duration,
              [faded](const float& value) {
                  if (faded) faded->volume = value;
              })
            .SetEase(curve)
            .SetTarget(source);
    }
}

}  // namespace Game::Audio
