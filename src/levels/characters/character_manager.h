// The catalogue of character templates: passengers, bystanders and workers are all made through it. Asked for a
// kind it has no template of (or for None), it makes a random one, so that levels may name kinds that are not drawn
// yet. A template is read when a character of it is first made: the catalogue is read at launch, and most levels
// have no people.
#pragma once

#include <vector>

#include "engine/scene/deferred_asset.h"
#include "foundation/kit/asset_singleton.h"
#include "levels/characters/character.h"

class Template;

namespace CharacterSystem {

class CharacterManager final : public AssetSingleton<CharacterManager> {
public:
    static void Describe(Fields<CharacterManager>& fields);

    /// Templates whose root carries a `Character`.
    std::vector<DeferredAsset<Template>> characters;

    /// A new copy of the first template of that kind, else of a random one; none, with an error, when the catalogue
    /// is empty. The copy stands at the origin, without a parent.
    Character* SpawnCharacter(CharacterType characterType);
};

}  // namespace CharacterSystem
