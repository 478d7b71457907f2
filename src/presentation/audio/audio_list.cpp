/*
 * Looks up sounds by name with a linear scan over the entries and resolves a clip only for the
 * variant that was drawn.
 */
#include "presentation/audio/audio_list.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "foundation/kit/extensions/array_extention.h"

namespace Game::Audio {

void AudioList::AudioInfo::Describe(Fields<AudioInfo>& fields) {
    // The name is required because it is the key by which an entry is found.
    fields.Required("audioName", &AudioInfo::audioName);
    fields.Optional("audioClips", &AudioInfo::audioClips);
}

void AudioList::Describe(Fields<AudioList>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("audioInfos", &AudioList::audioInfos);
}

// Duplicates are kept, so a position in the result is also the position in `audioInfos`.
std::vector<std::string> AudioList::GetAudioNames() const {
    std::vector<std::string> names;
    names.reserve(audioInfos.size());
    for (const AudioInfo& info : audioInfos) names.push_back(info.audioName);
    return names;
}

AudioClip* AudioList::TryGetClip(std::string_view name) const {
    for (const AudioInfo& info : audioInfos) {
        // The search ends at the first match even when that entry has no clips; a later entry of
        // the same name is not tried.
        if (info.audioName == name) return ArrayExtention::RandomObject(info.audioClips).Get();
    }
    return nullptr;
}

}  // namespace Game::Audio
