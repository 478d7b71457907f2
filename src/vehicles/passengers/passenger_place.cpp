/*
 * Keeps the record of who occupies one place; the record alone decides whether the place is free,
 * and moving the character is left to the caller.
 */
#include "vehicles/passengers/passenger_place.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/services/passenger_characters.h"

namespace CharacterSystem {

void PassengerPlace::Describe(Fields<PassengerPlace>& fields) {
    fields.Optional("passengerState", &PassengerPlace::passengerState);
}

void PassengerPlace::SetCharacter(SceneObject* character) {
    if (_currentCharacter) {
        Log::Error("{}is has character", Host().Name());
        return;
    }
    _currentCharacter = character;
}

void PassengerPlace::ApplyPlaceState() {
    SceneObject* character = _currentCharacter.Get();
    // Works on the recorded occupant, so SetCharacter has to come before this call.
    if (!character || passengerState != PassengerState::Sitting) return;
    if (auto* characters = Game::Services::PassengerCharacters::Current()) characters->SetSitting(*character);
}

void PassengerPlace::RemoveCharacter(Ref<SceneObject>& character) {
    // The caller's reference is overwritten even when the seat is empty, and is then null.
    character = _currentCharacter;
    _currentCharacter = nullptr;
}

}  // namespace CharacterSystem
