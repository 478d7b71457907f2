/*
 * Picks a template by kind, or at random, and makes a character from it in the current world.
 * Callers must allow for a null result.
 */
#include "levels/characters/character_manager.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/kit/extensions/array_extention.h"

namespace CharacterSystem {

void CharacterManager::Describe(Fields<CharacterManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("characters", &CharacterManager::characters);
}

Character* CharacterManager::SpawnCharacter(CharacterType characterType) {
    const Template* chosen = nullptr;
    if (characterType != CharacterType::None) {
        for (const DeferredAsset<Template>& entry : characters) {
            // Templates are resolved one at a time and the search stops at the first match, so
            // later entries are not touched. Entries without a template or a Character are passed
            // over.
            const Template* candidate = entry.Get();
            const Character* character = candidate ? candidate->Find<Character>() : nullptr;
            if (character && character->Type() == characterType) {
                chosen = candidate;
                break;
            }
        }
    }
    if (!chosen) chosen = ArrayExtention::RandomObject(characters).Get();
    if (!chosen) {
        Log::Error("{}: no character templates to make a character from", Asset::Describe());
        return nullptr;
    }
    SceneObject& made = World::Current().Instantiate(*chosen);
    Character* character = made.Find<Character>();
    if (!character) {
        Log::Error("{}: the template {} has no Character", Asset::Describe(), chosen->Path());
        // The copy is removed so that no figure without a Character stays in the world, and the
        // caller gets null.
        World::Current().Destroy(&made);
    }
    return character;
}

}  // namespace CharacterSystem
