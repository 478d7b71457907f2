/*
 * Manages the occupants of a list of seats and the doors around them. Seats are picked at random
 * from those that are free or taken at the moment of the call, so no separate count has to be kept
 * in step. Finding a seat, recording the occupant on it and attaching the character to it are
 * separate steps, in that order. The vanish and appear operations share one delayed scaling
 * routine and change no seat records.
 */
#include "vehicles/passengers/passengers_container.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/kit/extensions/array_extention.h"
#include "foundation/services/passenger_characters.h"
#include "vehicles/passengers/passenger_place.h"

namespace CharacterSystem {

using ArrayExtention::RandomObject;
using Game::Services::PassengerCharacters;

namespace {

/// The seats that are free (or taken), in list order.
std::vector<PassengerPlace*> PlacesWhere(const std::vector<Ref<PassengerPlace>>& places, bool available) {
    std::vector<PassengerPlace*> matching;
    for (const Ref<PassengerPlace>& place : places) {
        // An empty reference counts neither as free nor as taken, so the counts below leave it
        // out.
        if (place && place->Available() == available) matching.push_back(place.Get());
    }
    return matching;
}

PassengerPlace* Nearest(const std::vector<Ref<PassengerPlace>>& places, const Vec3& position) {
    PassengerPlace* nearest = nullptr;
    float best = 0;
    for (const Ref<PassengerPlace>& place : places) {
        if (!place) continue;
        const float distance = glm::distance(place->Host().Position(), position);
        // The first place found is taken whatever its distance, so the initial 0 in best is never
        // compared. The strict comparison keeps the earlier place on a tie.
        if (!nearest || distance < best) nearest = place.Get(), best = distance;
    }
    return nearest;
}

}  // namespace

void PassengersContainer::Describe(Fields<PassengersContainer>& fields) {
    fields.Optional("availableTypes", &PassengersContainer::availableTypes);
    fields.Optional("startSpawnCount", &PassengersContainer::startSpawnCount);
    fields.Optional("passengerPlaces", &PassengersContainer::passengerPlaces);
    fields.Optional("entrancePlaces", &PassengersContainer::entrancePlaces);
    fields.Optional("exitPlaces", &PassengersContainer::exitPlaces);
    fields.Optional("isHidePassenger", &PassengersContainer::isHidePassenger);
    fields.Optional("addCharacterFX", &PassengersContainer::addCharacterFX);
    fields.Optional("removeCharacterFX", &PassengersContainer::removeCharacterFX);
}

void PassengersContainer::OnCreate() {
    Fill();
}

void PassengersContainer::Fill() {
    // Lowers the field itself: 10 asked for with 6 seats listed becomes 6.
    startSpawnCount = std::min(startSpawnCount, static_cast<int>(passengerPlaces.size()));
    for (int i = 0; i < startSpawnCount; ++i) {
        PassengerPlace* place = RandomObject(PlacesWhere(passengerPlaces, true));
        SceneObject* character = SpawnCharacter();
        if (!place || !character) return;
        // The occupant is recorded before AddCharacter, which applies the seated pose to whoever
        // the seat has on record.
        place->SetCharacter(character);
        AddCharacter(place, character, true);
        // Hidden passengers are seated at full scale and then deactivated; ShowPassenger activates
        // them again.
        if (isHidePassenger) character->SetActive(false);
    }
}

int PassengersContainer::AvailablePlaceCount() const {
    return static_cast<int>(PlacesWhere(passengerPlaces, true).size());
}

bool PassengersContainer::HasPassenger() const {
    return !PlacesWhere(passengerPlaces, false).empty();
}

bool PassengersContainer::HasDoors() const {
    // A list that holds nothing but empty references has no doors.
    return std::any_of(entrancePlaces.begin(), entrancePlaces.end(), [](const auto& door) { return bool(door); });
}

SceneObject* PassengersContainer::TakeRandomCharacter() {
    PassengerPlace* place = RandomObject(PlacesWhere(passengerPlaces, false));
    if (!place) return nullptr;
    Ref<SceneObject> character;
    // Only the seat's record is cleared. The character stays attached where it was until the
    // caller moves it.
    place->RemoveCharacter(character);
    return character.Get();
}

std::vector<Ref<SceneObject>> PassengersContainer::GetCharacters(int count) {
    std::vector<Ref<SceneObject>> taken;
    for (int i = 0; i < count; ++i) {
        SceneObject* character = TakeRandomCharacter();
        // Ends early once the seats are empty: asking for 5 with 3 seated gives 3. A count of 0 or
        // less gives an empty list.
        if (!character) break;
        taken.emplace_back(character);
    }
    return taken;
}

SceneObject* PassengersContainer::GetRandomCharacter() {
    return TakeRandomCharacter();
}

PassengerPlace* PassengersContainer::GetAvailablePlace() {
    // The seat isn't reserved. Until SetCharacter is called on it, another call can draw the same
    // one.
    PassengerPlace* place = RandomObject(PlacesWhere(passengerPlaces, true));
    if (!place) Log::Error("Not found available place on {}", Host().Name());
    return place;
}

PassengerPlace* PassengersContainer::GetNextEntrance() {
    if (entrancePlaces.empty()) return nullptr;
    // The index is checked before use, so a list that has become shorter is handled too. With 3
    // doors the calls use 0, 1, 2, and then 3 wraps to 0. An empty reference in the list is
    // returned as null when its turn comes.
    if (_entranceIndex >= static_cast<int>(entrancePlaces.size())) _entranceIndex = 0;
    return entrancePlaces[_entranceIndex++].Get();
}

PassengerPlace* PassengersContainer::GetEntrance() const {
    return entrancePlaces.empty() ? nullptr : entrancePlaces.front().Get();
}

PassengerPlace* PassengersContainer::GetExit() const {
    return entrancePlaces.empty() ? nullptr : entrancePlaces.back().Get();
}

PassengerPlace* PassengersContainer::GetNearestEntrance(const Vec3& position) const {
    return Nearest(entrancePlaces, position);
}

PassengerPlace* PassengersContainer::GetNearestExit(const Vec3& position) const {
    // The fallback depends on the list being empty; a list with entries is searched even if none
    // of them refers to a place.
    return exitPlaces.empty() ? GetExit() : Nearest(exitPlaces, position);
}

void PassengersContainer::PlayEffect(const Ref<Template>& effect, const Vec3& at) {
    if (!effect) return;
    // The copy becomes a child of the container and is then put where the passenger is, so it
    // doesn't follow the passenger afterwards.
    SceneObject& copy = GetWorld().Instantiate(*effect, &Host());
    copy.SetPosition(at);
}

void PassengersContainer::ScaleAfterDelay(SceneObject& passenger, float scale, float seconds, bool activate,
                                          Callback done) {
    // The passenger can be destroyed during the delay or the scaling, so the lambdas hold this
    // reference and look it up again each time instead of keeping the C++ reference.
    Ref<SceneObject> who = &passenger;
    After(ScaleDelay, [this, who, scale, seconds, activate, done] {
        SceneObject* live = who.Get();
        if (!live) return;
        // Activated after the delay but before the scaling, so that the growth can be seen.
        if (activate) live->SetActive(true);
        Tween(
            this, [who] { return who ? who->LocalScale() : Vec3(1); },
            [who](const Vec3& now) {
                if (SceneObject* target = who.Get()) target->SetLocalScale(now);
            },
            Vec3(scale), seconds)
            .OnComplete([this, who, activate, done] {
                SceneObject* target = who.Get();
                if (!target) return;
                // Deactivation applies to vanishing alone and comes before the callback, which is
                // therefore free to move the passenger or activate it again.
                if (!activate && isHidePassenger) target->SetActive(false);
                done();
            });
    });
}

void PassengersContainer::HidePassenger(SceneObject& passenger, float seconds, Callback callback) {
    // The effect starts at once, ahead of the delay. With 0.4 s of scaling the callback follows
    // about 0.5 s after the call.
    PlayEffect(removeCharacterFX, passenger.Position());
    ScaleAfterDelay(passenger, 0.5f, seconds, false, std::move(callback));
}

void PassengersContainer::ShowPassenger(SceneObject& passenger, float seconds, Callback callback) {
    PlayEffect(addCharacterFX, passenger.Position());
    // A passenger seated with `visible` false starts at zero scale and grows to 1 from there.
    ScaleAfterDelay(passenger, 1, seconds, true, std::move(callback));
}

void PassengersContainer::AddCharacter(PassengerPlace* place, SceneObject* character, bool visible) {
    if (!place || !character) return;
    character->SetParent(&place->Host(), false);
    // Set after the parent, so that the zero pose means the seat's own origin and orientation. The
    // seat's record isn't touched here; the caller has to have called SetCharacter for the pose
    // step below to find the character.
    character->SetLocalPose(Vec3(0), NoRotation);
    character->SetLocalScale(Vec3(visible ? 1.0f : 0.0f));
    place->ApplyPlaceState();
}

SceneObject* PassengersContainer::SpawnCharacter() {
    PassengerCharacters* characters = PassengerCharacters::Current();
    // Without the character service nothing is spawned, and Fill stops at the first such failure.
    if (!characters) return nullptr;
    const std::string kind = RandomObject(availableTypes);
    return characters->SpawnCharacter(kind, &Host());
}

PassengerPlace& PassengersContainer::AddPassengerPlace() {
    SceneObject& seat = GetWorld().CreateObject("PassengerPlace", &Host());
    seat.SetLocalPose(Vec3(0), NoRotation);
    auto* place = seat.Add<PassengerPlace>();
    // The new seat is free and has the default state None, so its occupant gets no seated pose
    // until that is changed.
    passengerPlaces.emplace_back(place);
    return *place;
}

}  // namespace CharacterSystem
