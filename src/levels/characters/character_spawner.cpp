/*
 * When created, draws one type from the list, has the character manager spawn it and adopts the
 * result as a child; a failed spawn leaves the spawner empty.
 */
#include "levels/characters/character_spawner.h"

#include "engine/content/fields.h"
#include "foundation/kit/extensions/array_extention.h"
#include "levels/characters/character_manager.h"

namespace CharacterSystem {

void CharacterSpawner::Describe(Fields<CharacterSpawner>& fields) {
    fields.Inherit<Component>();
    fields.Optional("availableTypes", &CharacterSpawner::availableTypes);
}

void CharacterSpawner::OnCreate() {
    Character* character = CharacterManager::Instance().SpawnCharacter(ArrayExtention::RandomObject(availableTypes));
    if (!character) return;
    SceneObject& made = character->Host();
    made.SetParent(&Host(), false);
    // Reset after the parenting, so that the character stands exactly on the spawner.
    made.SetLocalPose(Vec3(0), NoRotation);
    made.SetLocalScale(Vec3(1));
    _currentCharacter = character;
}

}  // namespace CharacterSystem
