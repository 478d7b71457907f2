// A scene: a set of root objects that are loaded and unloaded together. The main scene stays for the whole run;
// each level is an additive scene. Two copies of one scene file can be alive at once, so a scene is known by its
// handle, not by its path.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class SceneObject;

class Scene final : public Object {
public:
    const std::string& Path() const { return _path; }
    std::string Describe() const override { return "scene " + _path; }
    int Id() const { return _id; }
    /// True once its objects are active and their creation hooks have run.
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    SceneObject* FindRoot(std::string_view name) const;
    /// The first component of this type on any object of the scene, active ones only unless asked.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;

private:
    friend class World;
    friend class SceneObject;
    friend class SceneLoader;

    std::string _path;
    int _id = 0;
    bool _loaded = false;
    bool _persistent = false;
    std::vector<SceneObject*> _roots;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (const SceneObject* root : _roots) {
        if (T* found = root->FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

/// A scene's load, stepped over frames. Its progress stops at 0.9 until activation is allowed.
class SceneLoad final : public Object {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowsActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    /// The scene being loaded; null if the file could not be read.
    Scene* GetScene() const { return _scene.Get(); }
    bool Failed() const { return _failed; }
    /// Raised once the scene is active, before its start hooks; its listeners outlive whoever asked for the load.
    Event<> OnDone;

private:
    friend class World;
    friend class SceneLoader;

    Ref<Scene> _scene;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
};
