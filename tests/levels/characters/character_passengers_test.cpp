// The game's characters as passengers: a stop fills its seats with people of the kinds it names (any kind for a name
// the catalogue lacks), seated ones sit, and a walk to a door arrives once, facing where it went.
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "foundation/services/passenger_characters.h"
#include "levels/characters/character.h"
#include "support/game_test.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passengers_container.h"

namespace {

using namespace CharacterSystem;

// Fills a stop through its container, checks who sits on the seats, then sends one of them to a
// door through the passenger service. It runs on the shipped content because the kinds come from
// the game's own catalogue.
class CharacterPassengersTest : public GameTest {
protected:
    CharacterPassengersTest() { UseShippedContent(); }
};

TEST_F(CharacterPassengersTest, AStopFillsWithTheKindsItNamesWhoSitAndWalkToADoor) {
    SceneObject& root = GetWorld().CreateObject("Stop");
    // Inactive until seats, kinds and count are set, since the people are made from these once it
    // is turned on.
    root.SetActive(false);
    auto* stop = root.Add<PassengersContainer>();
    for (int i = 0; i < 3; ++i) {
        PassengerPlace& seat = stop->AddPassengerPlace();
        seat.Host().SetLocalPosition({float(i), 0, 0});
        seat.passengerState = PassengerState::Sitting;
    }
    stop->availableTypes = {"Medic_1"};
    stop->startSpawnCount = 3;
    root.SetActive(true);
    Step(2);
    for (const Ref<PassengerPlace>& seat : stop->passengerPlaces) {
        const Character* person = seat->CurrentCharacter() ? seat->CurrentCharacter()->Find<Character>() : nullptr;
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->Type(), CharacterType::Medic_1);
        EXPECT_EQ(person->animator->CurrentStateName(), "Sitting");
    }
    // Affects just the next spawn; the people already seated stay as they are.
    stop->availableTypes = {"Nobody_9"};
    SceneObject* anyone = stop->SpawnCharacter();
    ASSERT_NE(anyone, nullptr) << "an unknown kind gives a random one";
    EXPECT_NE(anyone->Find<Character>(), nullptr);

    SceneObject& door = GetWorld().CreateObject("Door");
    door.SetPosition({0, 0, -5});
    SceneObject* walker = stop->GetRandomCharacter();
    // Any of the three may be picked, so the start is noted before the walk for the distance and
    // the direction.
    const Vec3 from = walker->Position();
    int arrivals = 0;
    stop->ShowPassenger(*walker, 0, {});
    auto* characters = Game::Services::PassengerCharacters::Current();
    ASSERT_NE(characters, nullptr);
    characters->MoveTo(*walker, door, Callback(stop, [&] { ++arrivals; }));
    // The seats are 5 to 5.4 m from the door, a little over 2 s at 2.5 m/s. The extra second
    // covers the turn and the speed-up.
    StepSeconds(1 + glm::distance(from, door.Position()) / Character::WalkSpeed);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(walker->Position(), door.Position()), 0.05f);
    EXPECT_GT(glm::dot(walker->Forward(), glm::normalize(door.Position() - from)), 0.99f) << "facing where it went";
}

}  // namespace
