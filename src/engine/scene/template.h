// A template: a tree of scene objects kept out of every scene, to be instantiated. Its components' fields and const
// methods can be read, and two templates compared, without instantiating either; its components never run a hook.
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

class Template final : public Asset {
public:
    static void Describe(Fields<Template>& fields);

    SceneObject& Root() const { return *_root; }
    /// A component of the root.
    template <class T>
    T* Find() const {
        return _root->Find<T>();
    }
    /// Same objects, components and field values.
    bool Equals(const Template& other) const;

private:
    friend class World;
    friend class ObjectBuilder;

    SceneObject* _root = nullptr;
};
