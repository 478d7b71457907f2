// An object of a scene: a pose in a hierarchy, an active flag, a layer and a list of components.
//
// Poses are local to the parent. World poses are worked out on demand and cached until the object or an ancestor
// moves; `PoseVersion` changes whenever the world pose does, so that physics and drawing can tell what moved. Scale
// may be zero or negative: rotations never come from the matrix, so nothing yields NaN.
//
// An object is active in the hierarchy when it and all its ancestors are active. Components are found by class, base
// class or interface, on the object itself, on its parents (nearest first) or in its children (depth first), skipping
// inactive objects unless asked not to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

class Component;
class Scene;
class TypeInfo;
class World;
template <class T>
class Fields;

class SceneObject final : public Object {
public:
    static void Describe(Fields<SceneObject>& fields);

    World& GetWorld() const { return *_world; }
    /// The scene it lives in; null for the contents of a template.
    Scene* GetScene() const { return _scene; }
    std::string Describe() const override { return Path(); }
    /// Names from the root down, separated by '/'.
    std::string Path() const;

    // ---- hierarchy
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Keeps the world pose unless asked to keep the local one. Null makes it a root of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by a relative path such as "Body/Wheel FL"; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // ---- activity and layer
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    /// Reaches at once what mirrors the object (its colliders), so a cast on the old layer misses it in the same
    /// frame.
    void SetLayer(int layer);
    /// This object and every descendant, active or not.
    void SetLayerRecursively(int layer);

    // ---- pose
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    /// In [0, 360) each.
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact without rotations.
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);
    Pose GetPose() const { return {Position(), Rotation()}; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions turn but keep their length; vectors also scale.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    Vec3 TransformVector(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
    Vec3 Forward() const { return TransformDirection(Axes::Forward); }
    Vec3 Right() const { return TransformDirection(Axes::Right); }
    Vec3 Up() const { return TransformDirection(Axes::Up); }
    void LookAt(const Vec3& target, const Vec3& up = Axes::Up);
    /// Changes whenever the world pose may have changed.
    uint64_t PoseVersion() const { return _poseVersion; }
    /// Engine components that mirror their object (a collider, a batched renderer) watch it while they are enabled, to
    /// hear of every move of it or an ancestor through their `OnHostMoved`; a move calls nothing else.
    void Watch(Component& watcher);
    void Unwatch(Component& watcher);
    const std::vector<Component*>& Watchers() const { return _watchers; }

    // ---- components
    template <class T>
    T* Add();
    Component* Add(const TypeInfo& type);
    const std::vector<Component*>& Components() const { return _components; }

    /// On this object, whether or not it is active or the component enabled. Whether a component type is a T is kept
    /// once asked (see `As`), so a look-up costs no cast after the first.
    template <class T>
    T* Find() const;
    /// As Find, told by the field lists' inheritance, which is cheaper still when the wanted class is usually the
    /// component's own: for component classes (not interfaces) whose Describe inherits its C++ base's. The
    /// interface's layout looks up a few types on every object of every canvas each frame.
    template <class T>
    T* FindOfType() const;
    /// On this object or its parents, nearest first.
    template <class T>
    T* FindInParents(bool includeInactive = false) const;
    /// On this object or its descendants, depth first.
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll() const;

private:
    friend class World;
    friend class ObjectBuilder;

    void Attach(Component& component, const TypeInfo& type);
    void Reparent(SceneObject* parent);
    void MarkMoved();
    void UpdateActiveInHierarchy();
    void RefreshWorld() const;

    World* _world = nullptr;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    int _layer = 0;
    std::vector<Component*> _watchers;
    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};

    mutable bool _worldStale = true;
    mutable Mat4 _localToWorld{1};
    mutable Quat _worldRotation = NoRotation;
    uint64_t _poseVersion = 1;
};
