/*
 * Runs a pick-up from creation to removal. On creation it hides itself unless the controller
 * allows pick-ups on this level, otherwise it plays its idle animation. When a collider belonging
 * to a vehicle enters the trigger, the reward is added once as temporary currency, then the sound
 * and the collect animation follow, and the end of that animation destroys the object.
 */
#include "levels/world/collectable_item.h"

#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "levels/world/collectable_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "vehicles/model/vehicle_info.h"

namespace Core {

void CollectableItem::Describe(Fields<CollectableItem>& fields) {
    fields.Inherit<Component>();
    fields.Optional("collectableCurrencies", &CollectableItem::collectableCurrencies);
    fields.Optional("idleAnimation", &CollectableItem::idleAnimation);
    fields.Optional("collectAnimation", &CollectableItem::collectAnimation);
}

void CollectableItem::OnCreate() {
    CollectableController& collectables = CollectableController::Instance();
    // The switch is tested first, so while it is off the question that may move the period forward
    // is not asked.
    if (!collectables.useCollectableItem || !collectables.UseCollectableForCurrentLevel()) {
        Host().SetActive(false);
        return;
    }
    if (Veltweens::VeltweenAnimation* idle = idleAnimation.Get()) idle->PlayForwardFromStart();
}

void CollectableItem::OnTriggerEnter(const TriggerContact& contact) {
    const Collider* other = contact.other.Get();
    if (!other || !other->Host().FindInParents<Game::Vehicle::VehicleInfo>()) return;
    // A vehicle with several colliders can enter more than once; only the entry that pays goes on
    // to the feedback and animation.
    if (!TryCollect()) return;
    Game::Audio::GameFeedbacks::Instance().PlayCollectableFeedback();
    PlayCollectAnimation();
}

bool CollectableItem::TryCollect() {
    if (_isCollected) return false;
    if (collectableCurrencies.empty()) {
        Log::Error("NO REWARD CURRENCY ({})", Host().Path());
        return false;
    }
    // A type listed twice pays the later count.
    CurrencySystem::CurrencyData::Counts counts;
    for (const auto& currency : collectableCurrencies) counts[currency.type] = currency.count;
    // Set only once there is something to pay, so an item without currencies stays uncollected and
    // logs again at the next entry.
    _isCollected = true;
    CurrencySystem::CurrencyData::Instance().AddTemporaryCurrency(counts);
    return true;
}

void CollectableItem::PlayCollectAnimation() {
    if (Veltweens::VeltweenAnimation* idle = idleAnimation.Get()) idle->Pause();
    Veltweens::VeltweenAnimation* collect = collectAnimation.Get();
    if (!collect) return;
    // Listening starts before playback, so even an animation that ends at once is heard. Without a
    // collect animation this is not reached and the object stays.
    _collectEnd = collect->OnSetEndState().listeners.Add(this, [this] {
        _collectEnd.Cancel();
        GetWorld().Destroy(&Host());
    });
    collect->PlayForwardFromStart();
}

void CollectableHandler::Describe(Fields<CollectableHandler>& fields) {
    fields.Inherit<Component>();
}

}  // namespace Core
