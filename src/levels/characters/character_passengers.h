// The levels' characters as the passenger seats and steps see them (`PassengerCharacters`): made by the character
// catalogue, of the kind the seat's container names, sat down and walked by their `Character`. An object without a
// `Character` is moved to where it walks at once.
#pragma once

#include "foundation/services/passenger_characters.h"

namespace CharacterSystem {

class CharacterPassengers final : public Game::Services::PassengerCharacters {
public:
    /// The one there is; it keeps no state of its own.
    static CharacterPassengers& Instance();

    SceneObject* SpawnCharacter(std::string_view kind, SceneObject* parent) override;
    void SetSitting(SceneObject& character) override;
    void MoveTo(SceneObject& character, SceneObject& destination, Callback arrived) override;
};

}  // namespace CharacterSystem
