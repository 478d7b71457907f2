// A pick-up of a collectable level: a vehicle that drives through its trigger adds its currencies to the level's
// temporary wallet once, the pick-up plays its collect animation and goes. Outside the using levels it is switched
// off as it is made. An item without currencies pays nothing and says so.
#pragma once

#include <vector>

#include "economy/wallet/currency_manager.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace Veltweens {
class VeltweenAnimation;
}

namespace Core {

class CollectableItem final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<CollectableItem>& fields);

    /// True once, when the currencies went into the temporary wallet.
    bool TryCollect();
    bool IsCollected() const { return _isCollected; }

    std::vector<CurrencySystem::CurrencyManager::CurrencyInfo> collectableCurrencies;
    Ref<Veltweens::VeltweenAnimation> idleAnimation;
    Ref<Veltweens::VeltweenAnimation> collectAnimation;

protected:
    void OnCreate() override;
    void OnTriggerEnter(const TriggerContact& contact) override;

private:
    void PlayCollectAnimation();

    bool _isCollected = false;
    Subscription _collectEnd;
};

/// Marks where a level's pick-ups stand.
class CollectableHandler final : public Component {
public:
    static void Describe(Fields<CollectableHandler>& fields);
};

}  // namespace Core
