/*
 * Keeps the list of scrap pieces inside a trigger and derives the area's state from its length.
 * Contacts pass through PieceOf, which drops those that do not count, and then reach TryAddScrap
 * or TryRemoveScrap, which change the list, recompute the state and raise an event.
 * SetContainerType has to come before Activate, which shows whatever look was picked by then.
 */
#include "vehicles/scrap/scrap_container.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "vehicles/scrap/scrap.h"

namespace Game::Scrap {

using Bralkit::UiSystem::ViewAnimation;

void ScrapContainer::Describe(Fields<ScrapContainer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("capacity", &ScrapContainer::capacity);
    fields.Optional("amountThreshold", &ScrapContainer::amountThreshold);
    fields.Optional("clearAreaFX", &ScrapContainer::clearAreaFX);
    fields.Optional("fillAreaFX", &ScrapContainer::fillAreaFX);
    fields.Optional("clearShowAnimation", &ScrapContainer::clearShowAnimation);
    fields.Optional("fillShowAnimation", &ScrapContainer::fillShowAnimation);
}

void ScrapContainer::OnCreate() {
    _mainCollider = Host().Find<Collider>();
    if (Collider* area = _mainCollider.Get()) area->SetEnabled(false);
    ResetAreaView();
}

bool ScrapContainer::Contains(const Scrap& piece) const {
    return std::ranges::any_of(_scrapInRange, [&piece](const Ref<Scrap>& in) { return in.Get() == &piece; });
}

void ScrapContainer::ResetAreaView() {
    // Both looks are reset, not just the picked one, because this also runs at creation, when no
    // type has been set yet.
    for (const Ref<ParticleSystem>& ref : {clearAreaFX, fillAreaFX}) {
        if (ParticleSystem* effect = ref.Get()) {
            effect->Stop(true, true);
            effect->Host().SetActive(false);
        }
    }
    for (const Ref<ViewAnimation>& ref : {clearShowAnimation, fillShowAnimation})
        if (ViewAnimation* animation = ref.Get()) animation->ResetAnimation();
}

// Swaps the references and shows or hides nothing itself. Change the type while the area is off:
// otherwise Deactivate would hide the new look and leave the old one showing.
void ScrapContainer::SetContainerType(ContainerType type) {
    if (type == ContainerType::FillMe) {
        _areaFX = fillAreaFX;
        _showAnimation = fillShowAnimation;
    } else if (type == ContainerType::ClearMe) {
        _areaFX = clearAreaFX;
        _showAnimation = clearShowAnimation;
    }
    _type = type;
}

void ScrapContainer::Activate() {
    _active = true;
    if (Collider* area = _mainCollider.Get()) area->SetEnabled(true);
    if (ParticleSystem* effect = _areaFX.Get()) {
        effect->Host().SetActive(true);
        effect->Play();
    }
    if (ViewAnimation* animation = _showAnimation.Get()) {
        animation->ResetAnimation();
        animation->Show(false, {});
    }
}

void ScrapContainer::Deactivate() {
    // Cleared before the trigger goes off, so an exit contact that arrives because of the
    // switch-off is dropped by PieceOf. The list and the state stay as they were.
    _active = false;
    if (Collider* area = _mainCollider.Get()) area->SetEnabled(false);
    const auto hideEffect = [this] {
        if (ParticleSystem* effect = _areaFX.Get()) effect->Host().SetActive(false);
    };
    if (ViewAnimation* animation = _showAnimation.Get()) {
        // The effect stays up until the hide animation has finished; without an animation it goes
        // at once.
        animation->Hide(false, Bind(hideEffect));
    } else {
        hideEffect();
    }
}

Scrap* ScrapContainer::PieceOf(const TriggerContact& contact) const {
    if (!_active || contact.collider != _mainCollider || !contact.other) return nullptr;
    return contact.other->Host().FindInParents<Scrap>(true);
}

void ScrapContainer::OnTriggerEnter(const TriggerContact& contact) {
    if (Scrap* piece = PieceOf(contact)) TryAddScrap(*piece);
}

void ScrapContainer::OnTriggerExit(const TriggerContact& contact) {
    if (Scrap* piece = PieceOf(contact)) TryRemoveScrap(*piece);
}

void ScrapContainer::UpdateState() {
    const int count = ScrapCount();
    if (count < 1) {
        _currentState.Set(ContainerState::Empty);
    } else if (count <= amountThreshold) {
        // The threshold is tested before the capacity. With a threshold of 0 and a capacity of 2,
        // one or two pieces give AboveThreshold and three give Full.
        _currentState.Set(ContainerState::UnderThreshold);
    } else if (count > capacity) {
        _currentState.Set(ContainerState::Full);
    } else {
        _currentState.Set(ContainerState::AboveThreshold);
    }
}

void ScrapContainer::SwitchOutlines(bool value) {
    for (const Ref<Scrap>& ref : _scrapInRange)
        if (Scrap* piece = ref.Get()) piece->SwitchEffect(value);
}

bool ScrapContainer::TryAddScrap(Scrap& piece) {
    if (Contains(piece)) return false;
    _scrapInRange.emplace_back(&piece);
    // The state is updated before the event is raised, so a subscriber that reads it already sees
    // the new piece counted.
    UpdateState();
    _onScrapEnter.Raise(*this, piece);
    const ContainerState state = _currentState.Get();
    if (_type == ContainerType::FillMe && (state == ContainerState::AboveThreshold || state == ContainerState::Full))
        SwitchOutlines(false);
    return true;
}

bool ScrapContainer::TryRemoveScrap(Scrap& piece) {
    if (!Contains(piece)) return false;
    // The piece leaves the list first, so the outlines switched on below reach only those that
    // remain. With a threshold of 1 and two pieces inside, one leaving outlines the other.
    std::erase_if(_scrapInRange, [&piece](const Ref<Scrap>& in) { return in.Get() == &piece; });
    UpdateState();
    const ContainerState state = _currentState.Get();
    if (_type == ContainerType::ClearMe &&
        (state == ContainerState::Empty || state == ContainerState::UnderThreshold)) {
        SwitchOutlines(true);
        // Also when it was the last one: nothing is left inside to point at it.
        piece.SwitchEffect(false);
    }
    _onScrapExit.Raise(*this, piece);
    return true;
}

}  // namespace Game::Scrap
