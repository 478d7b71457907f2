// One seat, door or standing spot of a passenger container. A seat holds at most one character; a character taken
// off it is no longer recorded, even while it still stands there. A seat whose state is Sitting gives its occupant
// the seated pose once the character is placed on it.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace CharacterSystem {

NAMED_ENUM(PassengerState, None = 0, Sitting = 1);

class PassengerPlace final : public Component {
public:
    static void Describe(Fields<PassengerPlace>& fields);

    PassengerState passengerState = PassengerState::None;

    bool Available() const { return !_currentCharacter; }
    SceneObject* CurrentCharacter() const { return _currentCharacter.Get(); }

    /// Records the occupant; an occupied seat logs the error and keeps the one it has.
    void SetCharacter(SceneObject* character);
    /// The seated pose for the occupant of a Sitting seat.
    void ApplyPlaceState();
    /// Hands out the occupant and frees the seat.
    void RemoveCharacter(Ref<SceneObject>& character);

private:
    Ref<SceneObject> _currentCharacter;
};

}  // namespace CharacterSystem
