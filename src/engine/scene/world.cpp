/*
 * Runs the life of a world's objects: owns them, calls their hooks, copies trees and frees what
 * was destroyed. `_objects` holds the owning pointers and the other lists hold plain ones, so an
 * object has to leave those before `Free`. New components, copies and activity changes meet in
 * `CreateTree` and `RefreshEnabled`, which fill the hook lists that `Step` walks. `Destroy` and
 * `UnloadScene` mark and queue; `ProcessDestruction` and then `FinishUnloading` do the removal
 * late in the frame. Hooks may change these lists while they are walked, hence the copies, indices
 * and nulled entries.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <unordered_set>

#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"

namespace {

// Set by the constructor, by each `Step` and by the destructor, so with several worlds it follows
// the one last stepped.
World* current = nullptr;
/// Every world alive, oldest first; the newest is current once another ends.
std::vector<World*> alive;

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddRecord<SceneObject>("SceneObject");
    types.AddAsset<Template>("Template");
}

/// Every object of a tree, parents before children.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& objects) {
    objects.push_back(&root);
    for (SceneObject* child : root.Children()) CollectTree(*child, objects);
}

}  // namespace

// The counter is shared by all worlds and by systems and singletons alike. A type keeps its slot
// for the whole process, so a world's tables may have empty entries for types that it never used.
size_t World::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

World* World::CurrentOrNull() {
    return current;
}

World::World(WorldOptions options)
    : _options(std::move(options)), _types(std::make_unique<TypeRegistry>()), _random(_options.seed) {
    // Made current before anything else, so that what the rest of the constructor calls can
    // already find this world.
    alive.push_back(this);
    current = this;
    // Listens before the types are registered, so that errors logged during registration count as
    // well.
    _errorTap = std::make_unique<Log::Tap>([this](Log::Level level, std::string_view) {
        if (level == Log::Level::Error) ++_errors;
    });
    RegisterSceneTypes(*_types);
    if (_options.registerTypes) _options.registerTypes(*_types);
    if (_options.contentFolder.empty()) _options.contentFolder = std::filesystem::current_path() / "content";
    if (_options.dataFolder.empty()) _options.dataFolder = PlatformDataFolder();
    _preferences = std::make_unique<Preferences>(_options.dataFolder.string());
    _assets = std::make_unique<AssetLibrary>(*this);
    // The persistent scene comes first and gets id 1; the untitled one gets id 2 and takes new
    // root objects until another scene becomes active. Both start out loaded, as no loader will
    // run for them.
    _persistentScene = &NewScene("persistent");
    _persistentScene->_persistent = true;
    _persistentScene->_loaded = true;
    _activeScene = &NewScene("untitled");
    _activeScene->_loaded = true;
}

World::~World() {
    // Another world may have been stepped last; the hooks and destructors run below must find this
    // one.
    current = this;
    DestroyEverything();
    _loads.clear();
    // Singletons may hold subscriptions and systems' handles; they go first, newest first. One that a singleton's
    // destructor makes goes too.
    while (!_singletonOrder.empty()) {
        const size_t slot = _singletonOrder.back();
        _singletonOrder.pop_back();
        // Moved out first, so the slot is already empty when the destructor runs at the end of
        // this pass. Asking for the same type in there makes a new instance, which joins the order
        // list and is dropped by a later pass.
        std::shared_ptr<void> dropped = std::move(_singletons[slot]);
    }
    // A system's destructor may look another up; the table is forgotten before each goes, so that none finds it.
    while (!_systems.empty()) {
        _systemsByType.clear();
        _systems.pop_back();
    }
    // Templates and assets were never in a scene; they go without hooks.
    for (const auto& object : _objects) Identities::Free(object->_handle);
    // All handles were released in the loop above, before the first of these destructors runs.
    _objects.clear();
    std::erase(alive, this);
    current = alive.empty() ? nullptr : alive.back();
}

void World::Quit() {
    // Only the first call does anything. The flag is set before the event, so a listener that
    // calls `Quit` again returns here.
    if (_quitting) return;
    _quitting = true;
    OnQuit.Raise();
    _preferences->Save();
}

void World::Pause(bool paused) {
    // Listeners run before the save, so that what they write to the preferences is part of it.
    // Resuming saves nothing.
    OnPause.Raise(paused);
    if (paused) _preferences->Save();
}

void World::LowMemory() {
    OnLowMemory.Raise();
    _preferences->Save();
}

// ---- ownership

template <class T>
T& World::Own(T* object, std::string name) {
    object->_name = std::move(name);
    object->_handle = Identities::Allocate(object);
    // The index the object is about to get in `_objects`. `Free` relies on it to remove the object
    // without a search, so it must be kept right whenever an entry moves.
    object->_ownedAt = _objects.size();
    _objects.emplace_back(object);
    return *object;
}

Scene& World::NewScene(std::string path) {
    Scene& scene = Own(new Scene(), path);
    scene._path = std::move(path);
    scene._id = _nextSceneId++;
    _scenes.push_back(&scene);
    return scene;
}

// `CreateObject` makes the new object a root of the active scene. It must leave that scene's roots
// before it joins the persistent ones, or unloading that scene would destroy it too.
SceneObject& World::PersistentRoot(std::string_view name) {
    if (SceneObject* found = _persistentScene->FindRoot(name)) return *found;
    SceneObject& root = CreateObject(std::string(name));
    root.Reparent(nullptr);
    std::erase(root._scene->_roots, &root);
    root._scene = _persistentScene;
    _persistentScene->_roots.push_back(&root);
    root.UpdateActiveInHierarchy();
    return root;
}

// A child takes its parent's scene, so one made under an object without a scene has none either.
// No hook runs, as there are no components yet.
SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = Own(new SceneObject(), std::move(name));
    object._type = &TypeOf<SceneObject>();
    object._world = this;
    Adopt(object, parent, parent ? parent->_scene : _activeScene);
    return object;
}

// Bypasses `Adopt`, so the scene stays null and no activity is worked out. The null scene is what
// keeps `AttachComponent` from running creation hooks on such an object.
SceneObject& World::CreateDetachedObject(std::string name, SceneObject* parent) {
    SceneObject& object = Own(new SceneObject(), std::move(name));
    object._type = &TypeOf<SceneObject>();
    object._world = this;
    if (parent) {
        object._parent = parent;
        parent->_children.push_back(&object);
    }
    return object;
}

void World::TakeOwnership(Object& object, const TypeInfo& type, std::string name) {
    object._type = &type;
    Own(&object, std::move(name));
}

// Asking for an unknown name adds it. "Default" is 0, the first new name gets 1 and the last that
// fits gets 31; after that an unknown name logs an error and shares layer 0.
int World::LayerIndex(std::string_view name) {
    const auto found = std::find(_layers.begin(), _layers.end(), name);
    if (found != _layers.end()) return static_cast<int>(found - _layers.begin());
    if (_layers.size() == MaxLayers) {
        Log::Error("There are only {} layers, so {} gets none", MaxLayers, name);
        return 0;
    }
    _layers.emplace_back(name);
    return static_cast<int>(_layers.size()) - 1;
}

const std::string& World::LayerName(int index) const {
    // Gives the reference something lasting to point at when the index is out of range. A
    // reference to a real name holds only until `LayerIndex` adds another, which may move the
    // strings.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(_layers.size()) ? _layers[index] : none;
}

void World::Adopt(SceneObject& object, SceneObject* parent, Scene* scene) {
    object._scene = scene;
    object._parent = nullptr;
    object.Reparent(parent);
    std::vector<SceneObject*> tree;
    // `CollectTree` lists parents before children, so a parent's activity is settled before its
    // child's is worked out from it.
    CollectTree(object, tree);
    for (SceneObject* member : tree) {
        member->_scene = scene;
        member->UpdateActiveInHierarchy();
    }
}

void World::AttachComponent(SceneObject& host, Component& component, const TypeInfo& type) {
    component._type = &type;
    Own(&component, type.Name());
    component._host = &host;
    host._components.push_back(&component);
    // On an active host in a scene the creation and enable hooks run before this returns.
    // Otherwise they wait until the host becomes active. Components created earlier are passed
    // over by `CreateTree`.
    if (host._scene && host.IsActive()) CreateTree(host);
}

// ---- creation and activation

void World::CreateTree(SceneObject& root) {
    // Hooks may deactivate objects or make new ones, so work on a list taken first. Every creation hook of an
    // object runs, even when an earlier one deactivated it.
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    std::vector<Component*> created;
    for (SceneObject* object : tree) {
        // Asked when the object's turn comes, so one that an earlier hook deactivated is left for
        // its next activation.
        if (!object->IsActive()) continue;
        // A copy, because `OnCreate` may add components to the same object and so move the list.
        for (Component* component : std::vector<Component*>(object->_components)) {
            if (component->_created || component->IsDestroying()) continue;
            // Set before the call, so that a nested `CreateTree`, as when the hook adds a
            // component, does not run the hook twice.
            component->_created = true;
            created.push_back(component);
            Guarded(component, "OnCreate", [&] { component->OnCreate(); });
        }
    }
    // A second pass, so that the creation hooks of the whole tree come before the enable hooks
    // this pass runs. Components that were not created stay off, since `RefreshEnabled` asks for
    // `_created`.
    for (SceneObject* object : tree) {
        for (Component* component : std::vector<Component*>(object->_components)) RefreshEnabled(*component);
    }
}

// `wasActive` is the object's activity in the hierarchy before the change. All flags of the
// subtree are updated before the first hook, so hooks see a consistent tree.
void World::ActivationChanged(SceneObject& object, bool wasActive) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* member : tree) member->UpdateActiveInHierarchy();
    // For example, switching an object on under an inactive parent changes its own flag but not
    // its activity, so no hook is due.
    if (object.IsActive() == wasActive) return;
    if (object.IsActive()) {
        CreateTree(object);
    } else {
        for (SceneObject* member : tree) {
            for (Component* component : std::vector<Component*>(member->_components)) RefreshEnabled(*component);
        }
    }
}

// Brings the hooks in line with the component's state, and may be called at any time: it acts only
// when the result differs from `_enabledNow`. That flag is stored before the hook runs, so a hook
// that switches its own component off gets one matching `OnDisable`.
void World::RefreshEnabled(Component& component) {
    const bool enabled =
        component._enabled && component._created && component._host->IsActive() && !component.IsDestroying();
    if (enabled == component._enabledNow) return;
    component._enabledNow = enabled;
    if (enabled) {
        Subscribe(component);
        Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Unsubscribe(component);
        // Routines do not survive a disable; enabling the component again does not resume them.
        for (Subscription& routine : component._routines) routine.Cancel();
        component._routines.clear();
        // A component that is being destroyed is already dead to callbacks, so its disable hook must still run.
        try {
            component.OnDisable();
        } catch (const std::exception& failure) {
            ReportFailure(&component, "OnDisable", failure);
        }
    }
}

void World::Subscribe(Component& component) {
    // Queued on each enable until it has started, so a component disabled before its start hook
    // was due gets another chance.
    if (!component._started) _pendingStarts.push_back(&component);
    // The bits belong to the type, not the component. With bit 1 set, for instance, the component
    // joins the late and physics lists but not the frame list.
    const unsigned skipped = component.Type().notOverridden;
    if (!(skipped & FrameHook)) _frameHooks.push_back(&component);
    if (!(skipped & LateHook)) _lateHooks.push_back(&component);
    if (!(skipped & PhysicsHook)) _physicsHooks.push_back(&component);
}

// Entries are nulled, not erased, because `RunHooks` may be walking the list by index. It drops
// the nulls once its pass is over.
void World::Unsubscribe(Component& component) {
    for (std::vector<Component*>* list : {&_frameHooks, &_lateHooks, &_physicsHooks, &_pendingStarts}) {
        std::replace(list->begin(), list->end(), &component, static_cast<Component*>(nullptr));
    }
}

// Runs the start hook once in a component's life, whoever asks first: the start queue, the first
// hook due or a system. A queue entry left behind is harmless, because `_started` is already set
// when it comes up.
void World::EnsureStarted(Component& component) {
    if (component._started || !component._enabledNow) return;
    component._started = true;
    Guarded(&component, "OnStart", [&] { component.OnStart(); });
}

void World::RunStartHooks() {
    std::vector<Component*> pending;
    // Swapped out, so components that start hooks enable land in a fresh queue. They start in the
    // next frame, or earlier if one of their other hooks comes first.
    pending.swap(_pendingStarts);
    for (Component* component : pending) {
        if (component) EnsureStarted(*component);
    }
}

// ---- the frame

void World::Step(double seconds) {
    current = this;
    // A negative step counts as 0 and a long stall as `MaxDeltaTime`. Unscaled time adds up these
    // limited steps, so it can fall behind the real clock.
    const float delta = static_cast<float>(Clamp(seconds, 0.0, double{FrameTime::MaxDeltaTime}));
    ++_time.frame;
    _time.unscaledDeltaTime = delta;
    _time.unscaledTime += delta;
    _time.deltaTime = delta * _time.timeScale;
    _time.time += _time.deltaTime;

    RunStartHooks();
    ForEachSystem([](WorldSystem& system) { system.OnInput(); });
    RunPhysicsSteps();
    RunHooks(_frameHooks, FrameHook);
    _scheduler.RunFrame();
    ForEachSystem([](WorldSystem& system) { system.OnFrame(); });
    _scheduler.RunRoutines();
    // The size is read again on each turn, so a load begun by another load's progress is advanced
    // in the same frame. Finished ones are removed only after the loop.
    for (size_t i = 0; i < _loads.size(); ++i) _loads[i]->Advance();
    std::erase_if(_loads, [](const auto& load) { return load->IsFinished(); });
    RunHooks(_lateHooks, LateHook);
    _scheduler.RunAfterFrame();
    // Objects must be gone before `FinishUnloading` frees their scene and releases its assets.
    ProcessDestruction();
    FinishUnloading();
    // Given unscaled time, which keeps moving when the time scale is 0.
    _preferences->EndFrame(_time.unscaledTime);
    ForEachSystem([](WorldSystem& system) { system.OnEndFrame(); });
    ForEachSystem([](WorldSystem& system) { system.OnLayout(); });
    ForEachSystem([](WorldSystem& system) { system.OnDraw(); });
}

// Saves up scaled time and spends it in fixed steps. A frame of 0.05 s with nothing saved runs two
// steps of 0.02 s, keeps 0.01 s and leaves `stepBlend` at 0.5. With a time scale of 0 nothing is
// added.
void World::RunPhysicsSteps() {
    _physicsDue += _time.deltaTime;
    // A little slack, so that frames of exactly 0.02 s never skip a step by rounding.
    while (_physicsDue >= FrameTime::FixedDeltaTime - 1e-6) {
        _physicsDue -= FrameTime::FixedDeltaTime;
        RunHooks(_physicsHooks, PhysicsHook);
        _scheduler.RunPhysicsStreams();
        ForEachSystem([](WorldSystem& system) { system.OnPhysicsStep(); });
        ++_time.physicsSteps;
        _scheduler.RunAfterPhysicsStep();
    }
    // The slack can leave the remainder just below zero, which the clamp turns into 0.
    _time.stepBlend = Clamp01(static_cast<float>(_physicsDue / FrameTime::FixedDeltaTime));
}

void World::RunHooks(std::vector<Component*>& list, Hook hook) {
    // Counted once, so components that join during the pass wait for the next one. Access is by
    // index, as a joining component may move the list's storage.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || component->IsDestroying()) continue;
        EnsureStarted(*component);
        // The start hook may have disabled its component, which nulls this entry; its hook must
        // not run then.
        if (list[i] != component) continue;
        _defaultHookRan = false;
        Guarded(component, "a hook", [&] {
            switch (hook) {
                case FrameHook: component->OnFrame(); break;
                case LateHook: component->OnLateFrame(); break;
                case PhysicsHook: component->OnPhysicsStep(); break;
            }
        });
        // The base hook ran, so the type does not override it: neither it nor its kind need calling again.
        if (_defaultHookRan) {
            // Stored on the type, so `Subscribe` keeps later components of this type off the list.
            // The loop below takes off those already on it.
            component->Type().notOverridden |= hook;
            std::replace(list.begin(), list.end(), component, static_cast<Component*>(nullptr));
            for (Component* other : list) {
                if (other && &other->Type() == &component->Type()) {
                    std::replace(list.begin(), list.end(), other, static_cast<Component*>(nullptr));
                }
            }
        }
    }
    // Only now may entries shift, as the loop above counts on fixed positions.
    std::erase(list, nullptr);
}

// ---- destruction

void World::MarkDestroying(Object& object) {
    // Marks the whole subtree at once, while only the object passed to `Destroy` is queued.
    // `ProcessDestruction` gathers the rest from the tree.
    object._destroying = true;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (Component* component : sceneObject->_components) component->_destroying = true;
        for (SceneObject* child : sceneObject->_children) MarkDestroying(*child);
    }
}

void World::Destroy(Object* object) {
    // Null and repeated calls do nothing. Destroying a child after its parent in the same frame
    // ends here too, because the parent already marked it.
    if (!object || object->IsDestroying()) return;
    if (dynamic_cast<Scene*>(object)) throw std::invalid_argument("scenes are unloaded, not destroyed");
    MarkDestroying(*object);
    _pendingDestruction.push_back(object);
}

void World::ProcessDestruction() {
    // Hooks run below may destroy more objects; those form a new batch, handled in the same call.
    while (!_pendingDestruction.empty()) {
        std::vector<Object*> batch;
        batch.swap(_pendingDestruction);
        std::vector<Object*> doomed;
        std::unordered_set<Object*> seen;
        const auto doom = [&](Object* object) {
            // A child destroyed before its parent is queued on its own and found again in the
            // parent's tree. The set keeps it from being freed twice.
            if (seen.insert(object).second) doomed.push_back(object);
        };
        for (Object* object : batch) {
            if (auto* root = dynamic_cast<SceneObject*>(object)) {
                std::vector<SceneObject*> tree;
                CollectTree(*root, tree);
                for (SceneObject* member : tree) {
                    doom(member);
                    for (Component* component : member->_components) doom(component);
                }
            } else {
                doom(object);
            }
        }
        // Disable everything first, then run every destroy hook, and only then free anything.
        std::vector<Component*> components;
        for (Object* object : doomed) {
            if (auto* component = dynamic_cast<Component*>(object)) components.push_back(component);
        }
        // The destroying mark makes the wanted state false, so this runs `OnDisable` on those
        // still enabled and takes them off the hook lists.
        for (Component* component : components) RefreshEnabled(*component);
        for (Component* component : components) {
            // A component whose object was never active had no `OnCreate`, so it gets no
            // `OnDestroy` either.
            if (!component->_created) continue;
            try {
                component->OnDestroy();
            } catch (const std::exception& failure) {
                ReportFailure(component, "OnDestroy", failure);
            }
        }
        for (Object* object : doomed) {
            if (auto* component = dynamic_cast<Component*>(object)) {
                // Only a host that survives needs its lists corrected; one in the same batch is
                // freed along with them.
                if (!seen.contains(component->_host)) {
                    std::erase(component->_host->_components, component);
                    component->_host->Unwatch(*component);
                }
            } else if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
                // Likewise, only the top object of a doomed subtree is still listed by something
                // that stays.
                if (!sceneObject->_parent || !seen.contains(sceneObject->_parent)) {
                    // An object with neither parent nor scene is in no list. Its own `_children`
                    // then stands in as a marker, and the check below erases nothing.
                    std::vector<SceneObject*>& siblings = sceneObject->_parent  ? sceneObject->_parent->_children
                                                          : sceneObject->_scene ? sceneObject->_scene->_roots
                                                                                : sceneObject->_children;
                    if (&siblings != &sceneObject->_children) std::erase(siblings, sceneObject);
                }
            }
        }
        for (Object* object : doomed) Free(*object);
    }
}

void World::Free(Object& object) {
    Identities::Free(object._handle);
    const size_t at = object._ownedAt;
    // The last object fills the gap. Freeing index 2 of 5 moves the object at 4 to 2, records its
    // new index and drops the end. `_objects` is therefore not in order of creation.
    if (at != _objects.size() - 1) {
        std::swap(_objects[at], _objects.back());
        _objects[at]->_ownedAt = at;
    }
    _objects.pop_back();
}

void World::DestroyEverything() {
    for (Scene* scene : std::vector<Scene*>(_scenes)) {
        // `Destroy` only marks and queues, so the roots list does not change while it is walked.
        // The persistent scene's roots go too, but the scenes themselves stay until the destructor
        // clears `_objects`.
        for (SceneObject* root : scene->_roots) Destroy(root);
    }
    ProcessDestruction();
}

template <class F>
void World::ForEachSystem(F&& call) {
    // By index: a system may be made during another's phase, and it joins from the next phase on.
    for (size_t i = 0, count = _systems.size(); i < count; ++i) call(*_systems[i]);
}

void World::NotifyReparented(SceneObject& object) {
    ForEachSystem([&](WorldSystem& system) { system.OnObjectReparented(object); });
}

// ---- instantiation

namespace {

struct TreeCopy {
    SceneObject* root = nullptr;
    std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace

SceneObject& World::Instantiate(const Template& original, SceneObject* parent) {
    return Instantiate(original.Root(), parent);
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    return CopyTree(original, parent, nullptr);
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent, const Pose& worldPose) {
    return CopyTree(original, parent, &worldPose);
}

// Works in two passes: first all objects and components are made and paired with their originals,
// then the fields are copied. Fields thus see the full table of pairs, including parts that come
// later in the tree. The copy is complete before it joins its parent, so the parent may even be
// the original itself.
SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent, const Pose* worldPose) {
    CopyContext context;
    std::vector<std::pair<const Component*, Component*>> components;
    const std::function<SceneObject*(const SceneObject&)> copyTree = [&](const SceneObject& from) {
        SceneObject& copy = Own(new SceneObject(), from.Name());
        copy._type = from._type;
        copy._world = this;
        copy._activeSelf = from._activeSelf;
        copy._layer = from._layer;
        copy._localPosition = from._localPosition;
        copy._localRotation = from._localRotation;
        copy._localScale = from._localScale;
        context.copies[&from] = &copy;
        for (const Component* component : from._components) {
            // Parts already marked for destruction are left out, as are such children below; the
            // original at the top is not checked.
            if (component->IsDestroying()) continue;
            Object* made = component->Type().CreateObject();
            auto* madeComponent = dynamic_cast<Component*>(made);
            if (!madeComponent) {
                delete made;
                Log::Error("{}: {} cannot be copied", from.Path(), component->Type().Name());
                continue;
            }
            madeComponent->_type = component->_type;
            Own(madeComponent, component->Name());
            madeComponent->_host = &copy;
            copy._components.push_back(madeComponent);
            context.copies[component] = madeComponent;
            components.emplace_back(component, madeComponent);
        }
        for (const SceneObject* child : from._children) {
            if (child->IsDestroying()) continue;
            SceneObject* childCopy = copyTree(*child);
            // Linked directly, with no scene yet. `Adopt` later sets scene and activity for the
            // whole tree.
            childCopy->_parent = &copy;
            copy._children.push_back(childCopy);
        }
        return &copy;
    };
    SceneObject* root = copyTree(original);
    for (const auto& [from, to] : components) {
        for (const auto& field : from->Type().Fields()) {
            // The casts to void give the address of the whole object, whichever base the component
            // pointer refers to.
            field->Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), context);
        }
        to->_enabled = from->_enabled;
    }
    Adopt(*root, parent, parent ? parent->_scene : _activeScene);
    // Placed before the creation hooks, so that they see the final pose.
    if (worldPose) {
        root->SetPose(worldPose->position, worldPose->rotation);
    } else {
        // The local pose was written straight into the members, so cached world poses have to be
        // marked as out of date here.
        root->MarkMoved();
    }
    // An inactive copy gets its creation hooks when it is first activated.
    if (root->IsActive()) CreateTree(*root);
    return *root;
}

// ---- scenes

SceneLoad& World::LoadScene(std::string path, LoadMode mode) {
    if (!_firstSceneLoaded) {
        // Set before the event, so a listener that loads a scene itself does not raise it again.
        _firstSceneLoaded = true;
        OnBeforeFirstScene.Raise();
    }
    SceneLoad& load = Own(new SceneLoad(), "load " + path);
    Scene& scene = NewScene(path);
    load._scene = &scene;
    // The loader is kept in `_loads`, where each `Step` advances it until it reports that it is
    // finished.
    _loads.push_back(std::make_unique<SceneLoader>(*this, load, scene, mode == LoadMode::Single));
    return load;
}

void World::UnloadScene(Scene& scene, Callback unloaded) {
    if (scene._persistent) throw std::invalid_argument("the persistent scene stays for the whole run");
    for (SceneObject* root : scene._roots) Destroy(root);
    // The objects go at the frame's end; the scene and its assets right after them.
    _unloading.emplace_back(&scene, std::move(unloaded));
}

void World::FinishUnloading() {
    std::vector<std::pair<Ref<Scene>, Callback>> finished;
    // Swapped out, so a callback may unload another scene; that one is finished on the next call.
    finished.swap(_unloading);
    for (auto& [sceneRef, unloaded] : finished) {
        Scene* scene = sceneRef.Get();
        // A scene unloaded twice has two entries. The second finds it gone and is skipped, and its
        // callback is not called.
        if (!scene) continue;
        std::erase(_scenes, scene);
        if (_activeScene == scene) {
            // Falls back to the persistent scene, unless others remain: the loop then ends on the
            // last in the list, which was made most recently.
            _activeScene = _persistentScene;
            for (Scene* other : _scenes) {
                if (!other->_persistent) _activeScene = other;
            }
        }
        // Read before `Free`, which ends the scene's life.
        const int id = scene->_id;
        Free(*scene);
        _assets->ReleaseSceneAssets(id);
        unloaded();
    }
}

// Logs at error level, so the failure also counts in the world's `ErrorCount`. A null owner is
// reported as the engine.
void ReportFailure(const Object* owner, const char* what, const std::exception& failure) {
    Log::Error("{} in {}: {}", owner ? owner->Describe() : std::string("the engine"), what, failure.what());
}
