// The people that passenger seats hold, as the vehicles see them. Seats and their containers belong to the vehicles,
// the characters to the levels: a container asks this service for a new character, has it sit, and the passenger
// steps have it walk to a door or a seat. The levels' characters provide it; without a provider nobody is made and
// seats stay empty.
#pragma once

#include <string_view>

#include "engine/reactive/callback.h"
#include "foundation/services/provided.h"

class SceneObject;

namespace Game::Services {

class PassengerCharacters {
public:
    static PassengerCharacters* Current() { return Provided<PassengerCharacters>::Find(); }

    /// A new character of the kind named (a character type's name), or of a random kind for an empty or unknown
    /// name, made under `parent`; none when there is no character to make.
    virtual SceneObject* SpawnCharacter(std::string_view kind, SceneObject* parent) = 0;
    /// Takes the seated pose.
    virtual void SetSitting(SceneObject& character) = 0;
    /// Turns to `destination` and walks there; `arrived` comes once, on arrival, and never when another walk of the
    /// same character replaces this one first.
    virtual void MoveTo(SceneObject& character, SceneObject& destination, Callback arrived) = 0;

protected:
    ~PassengerCharacters() = default;
};

}  // namespace Game::Services
