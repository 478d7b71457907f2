// The base of the scene services: components of which the game reaches exactly one instance through `Instance`.
//
// The first instance whose creation step runs registers itself; `Instance` makes one, on an object of its own under
// the persistent root "AutoSingletons", when none is registered. Once the last living instance of a type has been
// destroyed, the type is torn down for the rest of the run: `Instance` and `InstanceIfExist` both give none. The
// per-type state lives in the world, so a new world is a new run.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

class ISceneSingleton {
public:
    virtual ~ISceneSingleton() = default;
    virtual bool IsSingletonObject() const = 0;
};

namespace InternalSingleton {

struct SingletonRoot {
    static constexpr const char* RootName = "AutoSingletons";
    static SceneObject& Root();
};

/// The registration state of one service type.
template <class T>
class SingletonHolder {
public:
    static SingletonHolder& Current() { return World::Current().Singleton<SingletonHolder<T>>(); }

    T* GetSingleton(bool autoCreate) {
        if (T* registered = instanceT.Get()) return registered;
        T* made = nullptr;
        if (autoCreate && !destroySingletonCalled) {
            World& world = World::Current();
            SceneObject& object = world.CreateObject(TypeOf<T>().Name(), &SingletonRoot::Root());
            // Attaching runs the creation step, which registers the new instance.
            made = object.Add<T>();
        }
        instanceT = made;
        return made;
    }

    void InternalRegister(T& instance) {
        ++globalInstanceCount;
        if (globalInstanceCount <= 1) instanceT = &instance;
    }

    void InternalUnregister() {
        if (globalInstanceCount <= 0) return;
        if (--globalInstanceCount == 0) {
            destroySingletonCalled = true;
            instanceT = nullptr;
        }
    }

    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;

private:
    Ref<T> instanceT;
};

}  // namespace InternalSingleton

template <class T>
class SceneSingleton : public Component, public ISceneSingleton {
public:
    /// The registered instance, made when there is none; none once the type has been torn down.
    static T* Instance() { return InternalSingleton::SingletonHolder<T>::Current().GetSingleton(true); }
    /// The registered instance or none; never makes one.
    static T* InstanceIfExist() { return InternalSingleton::SingletonHolder<T>::Current().GetSingleton(false); }

    bool IsSingletonObject() const override { return true; }

protected:
    /// A subclass that overrides these calls the base first.
    void OnCreate() override {
        if (IsSingletonObject())
            InternalSingleton::SingletonHolder<T>::Current().InternalRegister(static_cast<T&>(*this));
    }
    void OnDestroy() override {
        if (IsSingletonObject()) InternalSingleton::SingletonHolder<T>::Current().InternalUnregister();
    }
};
