// A set of passenger seats with their doors: the inside of a taxi or a bus, one cart of a cart train, or a stop where
// people wait. It fills its seats with new characters when it is created, and from then on only the passenger steps
// move people between containers, through the operations below: take passengers off their seats, find a free seat,
// pick the door to walk to, make a passenger vanish at a door or appear there, and seat one. Vanishing and appearing
// wait 0.1 s on this container's clock and then scale the passenger; a passenger destroyed meanwhile ends the
// operation without a callback. A container with isHidePassenger keeps the people it spawns and those it makes vanish
// deactivated. People board a vehicle's container through its doors: a step whose vehicle has none logs it when it is
// prepared and skips the exchange.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reactive/callback.h"
#include "engine/scene/component.h"

class Template;

namespace CharacterSystem {

class PassengerPlace;

class PassengersContainer final : public Component {
public:
    static void Describe(Fields<PassengersContainer>& fields);

    /// s between the call to vanish or appear and the start of the scaling.
    static constexpr float ScaleDelay = 0.1f;

    /// Character kinds to spawn, by name; empty for any kind.
    std::vector<std::string> availableTypes;
    /// Passengers spawned when the container is created; at most one a seat.
    int startSpawnCount = 0;
    std::vector<Ref<PassengerPlace>> passengerPlaces;
    /// The doors people walk to when boarding; the last one is also the exit while exitPlaces is empty.
    std::vector<Ref<PassengerPlace>> entrancePlaces;
    std::vector<Ref<PassengerPlace>> exitPlaces;
    bool isHidePassenger = false;
    /// Effects where a passenger shows up or vanishes; may be empty.
    Ref<Template> addCharacterFX;
    Ref<Template> removeCharacterFX;

    int AvailablePlaceCount() const;
    bool HasPassenger() const;
    bool HasDoors() const;

    /// Up to `count` passengers off seats drawn at random, in the order taken; their seats become free.
    std::vector<Ref<SceneObject>> GetCharacters(int count);
    /// One passenger off a seat drawn at random; none when nobody sits here.
    SceneObject* GetRandomCharacter();
    /// A free seat drawn at random; none, logged, when every seat is taken.
    PassengerPlace* GetAvailablePlace();
    /// The doors in turn, wrapping round.
    PassengerPlace* GetNextEntrance();
    PassengerPlace* GetEntrance() const;
    /// The last door.
    PassengerPlace* GetExit() const;
    /// The door nearest `position`, the earliest on a tie.
    PassengerPlace* GetNearestEntrance(const Vec3& position) const;
    /// The exit nearest `position`; the last door when there are no exits.
    PassengerPlace* GetNearestExit(const Vec3& position) const;

    /// Shrinks the passenger to half size over `seconds`, then deactivates it when isHidePassenger is set and calls
    /// back.
    void HidePassenger(SceneObject& passenger, float seconds, Callback callback);
    /// Activates the passenger and brings it to full size over `seconds`, then calls back.
    void ShowPassenger(SceneObject& passenger, float seconds, Callback callback);
    /// Seats a character on `place`, at zero size when not `visible`.
    void AddCharacter(PassengerPlace* place, SceneObject* character, bool visible);
    /// A new character of a kind drawn from availableTypes; none when no character can be made.
    SceneObject* SpawnCharacter();
    /// Authoring aid: a new seat at the container's origin, appended to the seats.
    PassengerPlace& AddPassengerPlace();

protected:
    void OnCreate() override;

private:
    void Fill();
    void PlayEffect(const Ref<Template>& effect, const Vec3& at);
    /// Takes the occupant off a seat drawn at random among the occupied ones.
    SceneObject* TakeRandomCharacter();
    void ScaleAfterDelay(SceneObject& passenger, float scale, float seconds, bool activate, Callback done);

    int _entranceIndex = 0;
};

}  // namespace CharacterSystem
