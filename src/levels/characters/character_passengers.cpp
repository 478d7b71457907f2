/*
 * Adapts the character catalogue and Character to the service that seats and steps use, turning
 * kind names into enum values and handing out plain scene objects.
 */
#include "levels/characters/character_passengers.h"

#include "levels/characters/character.h"
#include "levels/characters/character_manager.h"

namespace CharacterSystem {

namespace {

/// The kind of that name; None, which the catalogue answers with a random kind, for an empty or unknown one.
CharacterType KindNamed(std::string_view name) {
    // The list is built once from the enum's own members, so a kind added there is found without a
    // change here. Names must match exactly: "male_1" does not find "Male_1".
    static const std::vector<std::pair<std::string, int64_t>> kinds =
        ParseEnumMemberList(EnumMemberList(CharacterType{}));
    for (const auto& [kind, value] : kinds) {
        if (kind == name) return static_cast<CharacterType>(value);
    }
    return CharacterType::None;
}

}  // namespace

CharacterPassengers& CharacterPassengers::Instance() {
    static CharacterPassengers passengers;
    return passengers;
}

SceneObject* CharacterPassengers::SpawnCharacter(std::string_view kind, SceneObject* parent) {
    Character* character = CharacterManager::Instance().SpawnCharacter(KindNamed(kind));
    if (!character) return nullptr;
    character->Host().SetParent(parent, false);
    return &character->Host();
}

void CharacterPassengers::SetSitting(SceneObject& character) {
    if (Character* person = character.Find<Character>()) person->SetSittingAnimation();
}

void CharacterPassengers::MoveTo(SceneObject& character, SceneObject& destination, Callback arrived) {
    Character* person = character.Find<Character>();
    if (!person) {
        character.SetPosition(destination.Position());
        // Here the callback runs before MoveTo returns, so callers must be ready for an arrival
        // within the call itself.
        return arrived();
    }
    person->MoveTo(destination, [arrived] { arrived(); });
}

}  // namespace CharacterSystem
