// An area of the ground that counts the scrap inside it: a trigger on its own object, switched on only while a step
// uses the area. Each piece counts once, from the first of its colliders that enters until the first that leaves.
// The count gives the area's state: Empty with nothing inside, UnderThreshold up to `amountThreshold` pieces,
// Full above `capacity` pieces (strictly more), AboveThreshold between. The step marks the area as one to clear or
// one to fill, which picks its look (an effect and a show animation) and the outline rules it applies itself: a
// FillMe area that has enough switches off the outlines of what lies in it, and a ClearMe area that has dropped to
// its threshold outlines what is left in it and takes the outline off the piece that left. A switched-off area
// raises nothing.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/physics/physics_listener.h"
#include "engine/reactive/event.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"

class Collider;
class ParticleSystem;

namespace Bralkit::UiSystem {
class ViewAnimation;
}

namespace Game::Scrap {

class Scrap;

class ScrapContainer final : public Component, public PhysicsListener {
public:
    NAMED_MEMBER_ENUM(ContainerType, None = 0, ClearMe = 1, FillMe = 2);
    NAMED_MEMBER_ENUM(ContainerState, None = 0, Empty = 1, Full = 2, UnderThreshold = 3, AboveThreshold = 4);

    static void Describe(Fields<ScrapContainer>& fields);

    /// Full takes one piece more than this.
    int capacity = 2;
    /// Up to this many pieces the area is UnderThreshold.
    int amountThreshold = 0;
    Ref<ParticleSystem> clearAreaFX;
    Ref<ParticleSystem> fillAreaFX;
    Ref<Bralkit::UiSystem::ViewAnimation> clearShowAnimation;
    Ref<Bralkit::UiSystem::ViewAnimation> fillShowAnimation;

    ContainerType Type() const { return _type; }
    /// None until the first piece has entered; subscribers are handed the current state at once.
    ReactiveProperty<ContainerState>& CurrentState() { return _currentState; }
    const ReactiveProperty<ContainerState>& CurrentState() const { return _currentState; }
    Event<ScrapContainer&, Scrap&>& OnScrapEnter() { return _onScrapEnter; }
    Event<ScrapContainer&, Scrap&>& OnScrapExit() { return _onScrapExit; }
    int ScrapCount() const { return static_cast<int>(_scrapInRange.size()); }
    bool Contains(const Scrap& piece) const;
    bool IsActive() const { return _active; }

    /// FillMe and ClearMe pick their look; None keeps the one picked before.
    void SetContainerType(ContainerType type);
    /// The trigger on, and the picked look shown.
    void Activate();
    /// The trigger off, and the picked look hidden.
    void Deactivate();
    bool TryAddScrap(Scrap& piece);
    bool TryRemoveScrap(Scrap& piece);
    void UpdateState();
    /// Both looks stopped, cleared and hidden.
    void ResetAreaView();

protected:
    void OnCreate() override;
    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

private:
    /// The piece that `contact` reached this area's trigger with, if any.
    Scrap* PieceOf(const TriggerContact& contact) const;
    void SwitchOutlines(bool value);

    std::vector<Ref<Scrap>> _scrapInRange;
    Ref<Collider> _mainCollider;
    Ref<ParticleSystem> _areaFX;
    Ref<Bralkit::UiSystem::ViewAnimation> _showAnimation;
    ContainerType _type = ContainerType::None;
    ReactiveProperty<ContainerState> _currentState{ContainerState::None};
    Event<ScrapContainer&, Scrap&> _onScrapEnter;
    Event<ScrapContainer&, Scrap&> _onScrapExit;
    bool _active = false;
};

}  // namespace Game::Scrap
