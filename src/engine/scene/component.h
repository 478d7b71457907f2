// A component: behaviour and data on a scene object.
//
// Hooks, in the order the world calls them:
// - OnCreate, inside instantiation or `Add`, once every reference has been resolved; on an object that starts inactive,
//   at its first activation. OnEnable follows whenever the component becomes enabled on an active object.
// - OnStart, once, before the component's first pointer, step, frame or late hook; in a scene, after every
//   component's OnCreate.
// - OnPhysicsStep every fixed step of 0.02 s, OnFrame every frame, OnLateFrame after every frame's routines.
// - OnDisable when it stops being enabled and active, OnDestroy when it is destroyed. Destruction disables first, and
//   every destroy hook of a tree runs before any of it is freed.
//
// Everything that runs code later takes the component as its owner and is dropped when it is destroyed; routines
// also end when it is disabled.
#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/reactive/callback.h"
#include "engine/reactive/clock.h"
#include "engine/reactive/event.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/scene_object.h"

class Routine;
template <class T>
class Fields;

class Component : public Object {
public:
    static void Describe(Fields<Component>& fields);

    SceneObject& Host() const { return *_host; }
    World& GetWorld() const { return _host->GetWorld(); }
    std::string Describe() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object, and created.
    bool IsActiveAndEnabled() const { return _enabled && _created && _host->IsActive(); }

    // ---- code to run later, owned by this component
    Callback Bind(std::function<void()> code) const { return Callback(this, std::move(code)); }
    /// A due time of 0 or less means the next frame, also when time stands still.
    Subscription After(float seconds, std::function<void()> code, Clock clock = Clock::Scaled);
    Subscription Every(float seconds, std::function<void()> code, Clock clock = Clock::Scaled);
    Subscription NextFrame(std::function<void()> code);
    Subscription EveryFrame(std::function<void()> code);
    /// After every frame's late hooks.
    Subscription AfterFrame(std::function<void()> code);
    Subscription EveryNthFrame(int frames, std::function<void()> code);
    Subscription EveryPhysicsStep(std::function<void()> code);
    /// Polls `read` once a frame and calls `changed` with its first value at once, then with every new one.
    template <class Read, class Changed>
    Subscription WhenChanged(Read read, Changed changed);
    template <class T, class F>
    Subscription Observe(ReactiveProperty<T>& property, F&& subscriber) {
        return property.Subscribe(this, std::forward<F>(subscriber));
    }
    template <class... Args, class F>
    Subscription Listen(Event<Args...>& event, F&& listener) {
        return event.Add(this, std::forward<F>(listener));
    }
    /// Runs a routine's first step at once; it ends when this component is disabled or destroyed.
    Subscription Start(Routine routine);

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// While it watches its object (`SceneObject::Watch`): the object or an ancestor moved.
    virtual void OnHostMoved() {}
    /// While it watches its object: the object's own layer changed.
    virtual void OnHostLayerChanged() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _host = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledNow = false;  // OnEnable has run without a matching OnDisable
    std::vector<Subscription> _routines;
};

template <class Read, class Changed>
Subscription Component::WhenChanged(Read read, Changed changed) {
    using T = std::decay_t<std::invoke_result_t<Read&>>;
    auto last = std::make_shared<T>(read());
    changed(*last);
    return EveryFrame([read = std::move(read), changed = std::move(changed), last]() mutable {
        T now = read();
        if (now == *last) return;
        *last = std::move(now);
        changed(*last);
    });
}

namespace ComponentCasts {

size_t NextSlot();
template <class T>
size_t Slot() {
    static const size_t slot = NextSlot();
    return slot;
}

}  // namespace ComponentCasts

/// The component as a T, a class or an interface, or null. The answer is kept per component type, so that asking
/// again is a table look-up: a miss costs no cast, and a hit on a component class none either.
template <class T>
T* As(Component* component) {
    if (!component) return nullptr;
    const TypeInfo& type = component->Type();
    // The answer holds for every instance of exactly this class; one of another class is only cast.
    if (&typeid(*component) != &type.Native()) return dynamic_cast<T*>(component);
    const size_t slot = ComponentCasts::Slot<T>();
    std::vector<unsigned char>& casts = type.casts;
    const unsigned char known = slot < casts.size() ? casts[slot] : 0;
    if (known == 2) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (known == 1) return static_cast<T*>(component);
    }
    T* cast = dynamic_cast<T*>(component);
    if (!known) {
        if (casts.size() <= slot) casts.resize(slot + 1, 0);
        casts[slot] = cast ? 1 : 2;
    }
    return cast;
}

// ---- SceneObject's templates, which need Component

template <class T>
T* SceneObject::Add() {
    TypeInfo& type = TypeOf<T>();
    if constexpr (!std::is_abstract_v<T>) type.SetObjectFactory([]() -> Object* { return new T(); });
    auto* component = new T();
    Attach(*component, type);
    return component;
}

template <class T>
T* SceneObject::Find() const {
    for (Component* component : _components) {
        if (T* found = As<T>(component); found && !component->IsDestroying()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindOfType() const {
    static const TypeInfo& wanted = TypeOf<T>();
    for (Component* component : _components) {
        if (component->Type().IsA(wanted) && !component->IsDestroying()) return static_cast<T*>(component);
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAll() const {
    std::vector<T*> found;
    for (Component* component : _components) {
        if (T* typed = As<T>(component); typed && !component->IsDestroying()) found.push_back(typed);
    }
    return found;
}

template <class T>
T* SceneObject::FindInParents(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) continue;
        if (T* found = object->Find<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = Find<T>()) return found;
    for (const SceneObject* child : _children) {
        if (T* found = child->FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* component : FindAll<T>()) found.push_back(component);
    for (const SceneObject* child : _children) {
        for (T* component : child->FindAllInChildren<T>(includeInactive)) found.push_back(component);
    }
    return found;
}
