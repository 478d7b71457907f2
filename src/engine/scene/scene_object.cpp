/*
 * Keeps a tree of objects with local poses and derives world poses from them on demand. A pose
 * setter stores local values, then `MarkMoved` makes the whole subtree stale and tells the
 * watchers; the matrix is rebuilt only when `RefreshWorld` is next reached. World setters convert
 * into the parent's space and go through the local ones. Changes of parent or activity are passed
 * to the world together with the activity from before.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Optional("active", &SceneObject::_activeSelf);
    fields.Optional("position", &SceneObject::_localPosition);
    fields.Optional("rotation", &SceneObject::_localRotation);
    fields.Optional("scale", &SceneObject::_localScale);
    fields.Method("SetActive", &SceneObject::SetActive);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + Name() : Name();
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

// Starts at the parent, so an object is not its own child.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

// Walks one name per level: "arm/hand" looks for a child "arm", then for "hand" below it. The
// first match is final, with no return to a second "arm". An empty path gives this object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* object = this;
    while (!path.empty() && object) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const SceneObject* child : object->_children) {
            if (child->Name() == name && !child->IsDestroying()) {
                next = child;
                break;
            }
        }
        object = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(object);
}

// ---- hierarchy

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Refuses, without a message, a parent that is this object or lies below it, which would close
    // the tree into a loop.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose has to be read before `Reparent`, because it is worked out through the
    // current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    const bool wasActive = _activeInHierarchy;
    Reparent(parent);
    if (keepWorldPose) {
        const Vec3 parentScale = _parent ? _parent->LossyScale() : Vec3(1);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        _localScale = SafeDivide(scale, parentScale);
        _localRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
        _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    }
    MarkMoved();
    _world->NotifyReparented(*this);
    _world->ActivationChanged(*this, wasActive);
}

void SceneObject::Reparent(SceneObject* parent) {
    // An object with neither parent nor scene is in no sibling list; its own `_children` then
    // stands for that case and is left alone.
    std::vector<SceneObject*>& siblings = _parent ? _parent->_children : _scene ? _scene->_roots : _children;
    if (&siblings != &_children) std::erase(siblings, this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        _scene = parent->_scene;
    } else if (_scene) {
        _scene->_roots.push_back(this);
    }
    for (SceneObject* child : _children) child->_scene = _scene;
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = _parent ? _parent->_children : _scene ? _scene->_roots : _children;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = _parent ? _parent->_children : _scene ? _scene->_roots : _children;
    if (&siblings == &_children) return;
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two are left, so index 5 becomes 2, which is
    // the end.
    const int clamped = Clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

// ---- activity

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    const bool wasActive = _activeInHierarchy;
    _activeSelf = active;
    _world->ActivationChanged(*this, wasActive);
}

void SceneObject::UpdateActiveInHierarchy() {
    // Uses the parent's cached flag, so a parent must be updated before its children. Without a
    // scene the result is false, which keeps detached objects inactive.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy) && _scene;
}

void SceneObject::SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    for (size_t i = 0; i < _watchers.size(); ++i) _watchers[i]->OnHostLayerChanged();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

// ---- pose

void SceneObject::MarkMoved() {
    // Set before the children are visited, so a child's watcher that asks for its world pose gets
    // one rebuilt through this object.
    _worldStale = true;
    ++_poseVersion;
    for (SceneObject* child : _children) child->MarkMoved();
    // By index: a watcher's reaction may move this object again.
    for (size_t i = 0; i < _watchers.size(); ++i) _watchers[i]->OnHostMoved();
}

void SceneObject::Watch(Component& watcher) {
    if (&watcher.Host() != this) throw std::invalid_argument("a component watches only its own object");
    if (std::find(_watchers.begin(), _watchers.end(), &watcher) == _watchers.end()) _watchers.push_back(&watcher);
}

void SceneObject::Unwatch(Component& watcher) {
    std::erase(_watchers, &watcher);
}

void SceneObject::RefreshWorld() const {
    if (!_worldStale) return;
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // Asking the parent refreshes it first, up to the root if need be. Rotation is kept apart,
    // since the matrix has scale mixed into it.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _worldStale = false;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkMoved();
}

// Calls `MarkMoved` once for both values, so watchers hear of one move, not two.
void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat SceneObject::Rotation() const {
    RefreshWorld();
    return _worldRotation;
}

// Multiplies scales axis by axis and ignores rotation, so under a turned parent with uneven scale
// it only approximates the real shape.
Vec3 SceneObject::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    if (!_parent) return SetLocalPose(position, rotation);
    SetLocalPose(_parent->InverseTransformPoint(position), glm::inverse(_parent->Rotation()) * rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    RefreshWorld();
    return _localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    // Built from the parts, so that a zero scale gives zero rather than NaN.
    const Vec3 inverseScale = SafeDivide(Vec3(1), LossyScale());
    const Quat inverseRotation = glm::inverse(Rotation());
    Mat4 matrix = glm::mat4_cast(inverseRotation);
    matrix = glm::scale(Mat4(1), inverseScale) * matrix;
    // Read right to left, the product moves a point by minus the position, then undoes the
    // rotation, then the scale.
    return glm::translate(matrix, -Position());
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const Vec3 offset = glm::inverse(Rotation()) * (world - Position());
    return SafeDivide(offset, LossyScale());
}

void SceneObject::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

// ---- components

Component* SceneObject::Add(const TypeInfo& type) {
    Object* made = type.CreateObject();
    auto* component = dynamic_cast<Component*>(made);
    // Also taken if `made` is null, in which case the delete does nothing.
    if (!component) {
        delete made;
        throw std::invalid_argument(type.Name() + " is not a component that can be made");
    }
    Attach(*component, type);
    return component;
}

void SceneObject::Attach(Component& component, const TypeInfo& type) {
    _world->AttachComponent(*this, component, type);
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* root : _roots) {
        // Skips a root that is being destroyed, so a later one of the same name can be found.
        if (root->Name() == name && !root->IsDestroying()) return root;
    }
    return nullptr;
}
