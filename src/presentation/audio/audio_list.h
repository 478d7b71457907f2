// The named clips of the game: each entry is a name and its variants, of which a play picks one at random. Feedbacks
// and music name their sounds here, so a sound is changed in one place. A clip is read when first played: the list
// is read at launch, and most of its sounds (the music's four gameplay tracks among them) are not heard before the
// first level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/deferred_asset.h"

class AudioClip;

namespace Game::Audio {

class AudioList final : public Asset {
public:
    struct AudioInfo {
        static void Describe(Fields<AudioInfo>& fields);

        std::string audioName;
        std::vector<DeferredAsset<AudioClip>> audioClips;  // the variants
    };

    static void Describe(Fields<AudioList>& fields);

    std::vector<AudioInfo> audioInfos;

    /// In list order.
    std::vector<std::string> GetAudioNames() const;
    /// A uniformly random variant of the first entry of exactly that name; none without one or without clips.
    AudioClip* TryGetClip(std::string_view name) const;
};

}  // namespace Game::Audio
