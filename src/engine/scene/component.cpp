/*
 * Links a component to its world: the timing helpers pass `this` as the owner to the world's
 * scheduler and return the subscription it gives. They reach the world through the host, so a
 * component must be attached before it calls them. Enabling and disabling also go through the
 * world, but only for a host that is in a scene.
 */
#include "engine/scene/component.h"

#include <atomic>

#include "engine/content/fields.h"
#include "engine/reactive/routine.h"
#include "engine/scene/world.h"

// Hands out 0, 1, 2 and so on, one per call; `Slot<T>` keeps its number in a static, so each T has
// one fixed index into a type's `casts`. The counter is atomic, so two threads never draw the same
// number.
size_t ComponentCasts::NextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Component::Describe(Fields<Component>& fields) {
    fields.Optional("enabled", &Component::_enabled);
    fields.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Describe() const {
    return (_host ? _host->Path() : std::string("?")) + " (" + Type().Name() + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // With no host or no scene only the flag is stored; `IsActiveAndEnabled` reads it later.
    if (_host && _host->GetScene()) GetWorld().RefreshEnabled(*this);
}

// The base hooks tell the world that a type does not override them, so that it stops calling them. An override must
// not call them.
void Component::OnPhysicsStep() {
    GetWorld()._defaultHookRan = true;
}

void Component::OnFrame() {
    GetWorld()._defaultHookRan = true;
}

void Component::OnLateFrame() {
    GetWorld()._defaultHookRan = true;
}

Subscription Component::After(float seconds, std::function<void()> code, Clock clock) {
    return GetWorld().GetScheduler().After(this, seconds, std::move(code), clock);
}

Subscription Component::Every(float seconds, std::function<void()> code, Clock clock) {
    return GetWorld().GetScheduler().Every(this, seconds, std::move(code), clock);
}

Subscription Component::NextFrame(std::function<void()> code) {
    return GetWorld().GetScheduler().NextFrame(this, std::move(code));
}

Subscription Component::EveryFrame(std::function<void()> code) {
    return GetWorld().GetScheduler().EveryFrame(this, std::move(code));
}

Subscription Component::AfterFrame(std::function<void()> code) {
    return GetWorld().GetScheduler().AfterFrame(this, std::move(code));
}

Subscription Component::EveryNthFrame(int frames, std::function<void()> code) {
    return GetWorld().GetScheduler().EveryFrame(this, std::move(code), frames);
}

Subscription Component::EveryPhysicsStep(std::function<void()> code) {
    return GetWorld().GetScheduler().EveryPhysicsStep(this, std::move(code));
}

Subscription Component::Start(Routine routine) {
    if (!IsActiveAndEnabled()) return Subscription();
    Subscription running = GetWorld().GetScheduler().Start(this, std::move(routine));
    // The component keeps its own handle too, to end the routine when it is disabled.
    std::erase_if(_routines, [](const Subscription& kept) { return !kept.IsActive(); });
    // A routine that its first step already finished is not kept.
    if (running.IsActive()) _routines.push_back(running.Share());
    return running;
}
