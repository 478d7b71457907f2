// The base of everything the world owns: scene objects, components and assets.
//
// An object has a name, a type from the registry and an identity for `Ref`. Destroying one marks it at once and frees
// it at the end of the frame, so a method may destroy its own object and go on.
#pragma once

#include <string>

#include "engine/core/ref.h"

class TypeInfo;
class World;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const TypeInfo& Type() const { return *_type; }
    Identities::Handle GetHandle() const { return _handle; }
    /// Destroyed, but not freed until the frame ends.
    bool IsDestroying() const { return _destroying; }

    /// For messages: a scene object's path, a component's object path and type, an asset's path.
    virtual std::string Describe() const;

private:
    friend class World;
    friend class TypeRegistry;

    std::string _name;
    const TypeInfo* _type = nullptr;
    Identities::Handle _handle;
    size_t _ownedAt = 0;  // its place in the world's list
    bool _destroying = false;
};

template <class T>
Ref<T>::Ref(T* object) : _pointer(object) {
    if (object) _handle = static_cast<const Object*>(object)->GetHandle();
}
