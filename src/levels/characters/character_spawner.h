// A place where a random person stands: when made, it asks the catalogue for one of `availableTypes` (any kind when
// the list is empty) and keeps it as its child, at its own place.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "levels/characters/character.h"

namespace CharacterSystem {

class CharacterSpawner final : public Component {
public:
    static void Describe(Fields<CharacterSpawner>& fields);

    std::vector<CharacterType> availableTypes;

    /// None when the catalogue had nothing to give.
    Character* CurrentCharacter() const { return _currentCharacter.Get(); }

protected:
    void OnCreate() override;

private:
    Ref<Character> _currentCharacter;
};

}  // namespace CharacterSystem
