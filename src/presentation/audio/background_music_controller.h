// The background music: one looping source per designer-listed track, all made silent when the main scene starts.
// Switching the type fades its tracks in and the others out. Asking for gameplay music while it plays renews it:
// the track fades out and, halfway through the fade, a newly drawn variant takes over and fades in. A track starts
// where the running game time falls in its clip, so music never restarts from the top on every level. The level
// ducks the music to its low volume when a level ends and restores it afterwards.
//
// A scene service of the main scene; its sources are untracked Music sounds of the audio manager, so the player's
// music switch silences them. Seconds and linear volumes throughout.
#pragma once

#include <utility>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"
#include "foundation/kit/scene_singleton.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/services/audio_object.h"

namespace Game::Audio {

class BackgroundMusicController final : public SceneSingleton<BackgroundMusicController> {
public:
    static void Describe(Fields<BackgroundMusicController>& fields);

    /// Boss is never asked for; it works as Main does.
    NAMED_MEMBER_ENUM(MusicType, None = 0, Main = 1, Gameplay = 2, Boss = 3);

    struct MusicInfo {
        static void Describe(Fields<MusicInfo>& fields);

        MusicType type = MusicType::None;
        std::string audioName;  // in the audio manager's clip list; each start of a track draws a variant
        float startDuration = 1;
        Curve startCurve = Curve::Linear();
        float stopDuration = 0.5f;  // keep it short: a renewal waits half of it in silence-to-be
        Curve stopCurve = Curve::Linear();
    };

    struct VolumeInfo {
        static void Describe(Fields<VolumeInfo>& fields);

        MinMaxFloat volume{0.3f, 1};  // ducked and full
        float minDuration = 0.5f;
        Curve minCurve = Curve::Linear();
        float maxDuration = 0.5f;
        Curve maxCurve = Curve::Linear();
    };

    VolumeInfo volumeInfo;
    std::vector<MusicInfo> musicInfos;

    MusicType CurrentMusicType() const { return _currentMusicType; }
    /// Fades to the type's tracks, or renews the gameplay music when it already plays. A switch to another type
    /// cancels a pending renewal.
    void SwitchMusic(MusicType type, bool immediately);
    /// Every playing track to the ducked volume; a fade already running is not stopped.
    void SetMinVolume();
    /// Every playing track to the full volume.
    void SetMaxVolume();

    /// The tracks that have a source, in list order.
    const std::vector<std::pair<const MusicInfo*, AudioHandle>>& Tracks() const { return _audioObjectSet; }

protected:
    void OnStart() override;

private:
    void StartTrack(const MusicInfo& info, AudioSource& source, bool immediately);
    void StopTrack(const MusicInfo& info, AudioSource& source, bool immediately);
    void RenewGameplayMusic(bool immediately);
    void FadeAllPlaying(float volume, float duration, const Curve& curve);

    std::vector<std::pair<const MusicInfo*, AudioHandle>> _audioObjectSet;
    MusicType _currentMusicType = MusicType::None;
    Subscription _renewal;
};

}  // namespace Game::Audio
