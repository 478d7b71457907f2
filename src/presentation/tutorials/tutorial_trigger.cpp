/*
 * Starts a tutorial, after a delay, when a collider belonging to the player's vehicle enters the
 * zone; other vehicles and loose objects leave the trigger armed.
 */
#include "presentation/tutorials/tutorial_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "foundation/services/playing_level.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "vehicles/model/vehicle_info.h"

namespace TutorialSystem {

void TutorialTrigger::Describe(Fields<TutorialTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &TutorialTrigger::type);
    fields.Optional("delay", &TutorialTrigger::delay);
}

void TutorialTrigger::OnTriggerEnter(const TriggerContact& contact) {
    if (_triggered) return;
    const Collider* other = contact.other.Get();
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    const auto* vehicle = other ? other->Host().FindInParents<Game::Vehicle::VehicleInfo>(true) : nullptr;
    if (!level || !vehicle || level->PlayerVehicle() != vehicle) return;
    // Set before the delay runs, so that a second collider of the same vehicle entering meanwhile
    // starts no second tutorial. It stays set even if the start fails.
    _triggered = true;
    After(delay, [this] { TutorialManager::Instance().TryStartTutorial(type, Host()); }).Release();
}

}  // namespace TutorialSystem
