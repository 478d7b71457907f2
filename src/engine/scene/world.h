// The world owns everything a run holds: scene objects, components, assets and scenes, the clocks, the scheduler,
// the random generator, the preference store, the engine's systems and the game's singletons. `World::Current()`
// is the one being stepped; a new world on the same data folder is a second launch.
//
// A frame, as `Step` runs it: pending start hooks; input and pointer events; fixed steps of 0.02 s (physics-step
// hooks and streams, the solver, then trigger and collision events); frame hooks; frame streams, next-frame calls and
// timers; routines; late hooks and after-frame streams; destruction; the end of the frame (the preference store saves
// what is due); layout; drawing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/reactive/event.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/frame_time.h"

class Asset;
class AssetLibrary;
class Component;
class Preferences;
class Scene;
class SceneLoad;
class SceneObject;
class Template;
class TypeInfo;
class TypeRegistry;

/// An engine subsystem that takes part in every frame. Each phase is optional.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnInput() {}
    /// The solver, and the events that follow it.
    virtual void OnPhysicsStep() {}
    /// After the frame's timers and streams: tweens.
    virtual void OnFrame() {}
    virtual void OnEndFrame() {}
    virtual void OnLayout() {}
    virtual void OnDraw() {}
    /// An object changed parent; its subtree may now belong to other bodies, canvases and the like.
    virtual void OnObjectReparented(SceneObject&) {}
};

struct WorldOptions {
    /// Designer data; by default the content folder beside the program.
    std::filesystem::path contentFolder;
    /// Saved state; by default the platform's data folder.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    /// Fills the type registry: the engine's types and the game's.
    std::function<void(TypeRegistry&)> registerTypes;
};

class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world being stepped; throws when there is none.
    static World& Current();
    static World* CurrentOrNull();

    const WorldOptions& Options() const { return _options; }
    TypeRegistry& Types() { return *_types; }
    AssetLibrary& Assets() { return *_assets; }
    Preferences& GetPreferences() { return *_preferences; }
    Random& GetRandom() { return _random; }
    Scheduler& GetScheduler() { return _scheduler; }

    // ---- time
    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = std::max(scale, 0.0f); }
    /// Frames a second that the window should hold; the loop that steps the world paces itself by it.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    /// Runs one frame that advanced by this much real time.
    void Step(double seconds);

    // ---- objects
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Into the parent's scene, or the active scene when there is no parent.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);
    /// Placed at a world pose before its creation hooks run.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Pose& worldPose);
    /// Marks at once, frees at the end of the frame.
    void Destroy(Object* object);
    /// A component's start hook, if it is due; for systems that call components outside the frame's hooks.
    void EnsureStarted(Component& component);

    // ---- scenes
    /// Where new root objects go.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    /// Lives for the whole run; holds objects made to outlive every scene.
    Scene& PersistentScene() const { return *_persistentScene; }
    SceneObject& PersistentRoot(std::string_view name);
    const std::vector<Scene*>& Scenes() const { return _scenes; }
    enum class LoadMode { Single, Additive };
    /// Loads over several frames; a single load unloads every other scene but the persistent one on activation.
    SceneLoad& LoadScene(std::string path, LoadMode mode);
    /// Destroys its objects, then releases the assets that only its load brought in.
    void UnloadScene(Scene& scene, Callback unloaded = {});

    // ---- layers: up to 32, named; "Default" is 0, and a name gets the next free index when it is first used
    static constexpr size_t MaxLayers = 32;
    int LayerIndex(std::string_view name);
    const std::string& LayerName(int index) const;

    // ---- run-wide events
    Event<> OnBeforeFirstScene;
    Event<bool> OnPause;
    Event<> OnQuit;
    Event<> OnLowMemory;
    /// The preference store saves on pause, quit and low memory.
    void Pause(bool paused);
    void LowMemory();
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // ---- engine systems and game singletons: each found by its type's slot, without a search
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) return *found;
        _systems.push_back(std::make_unique<T>(*this));
        T* made = static_cast<T*>(_systems.back().get());
        Remember(_systemsByType, TypeSlot<T>(), made);
        return *made;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = TypeSlot<T>();
        if (slot < _systemsByType.size() && _systemsByType[slot]) return static_cast<T*>(_systemsByType[slot]);
        // Asked by a base class or an interface: found once by a cast, then remembered, as systems live as long as
        // the world.
        for (const auto& system : _systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) {
                Remember(_systemsByType, slot, found);
                return found;
            }
        }
        return nullptr;
    }
    /// A plain object that lives as long as the world, made on first use.
    template <class T>
    T& Singleton() {
        const size_t slot = TypeSlot<T>();
        if (slot < _singletons.size() && _singletons[slot]) return *static_cast<T*>(_singletons[slot].get());
        // Made before it is placed: its constructor may make other singletons.
        auto instance = std::make_shared<T>();
        if (_singletons.size() <= slot) _singletons.resize(slot + 1);
        _singletons[slot] = instance;
        _singletonOrder.push_back(slot);
        return *instance;
    }
    /// Drops a singleton, so that the next use makes a new one.
    template <class T>
    void ResetSingleton() {
        const size_t slot = TypeSlot<T>();
        if (slot >= _singletons.size() || !_singletons[slot]) return;
        std::shared_ptr<void> dropped = std::move(_singletons[slot]);
        std::erase(_singletonOrder, slot);
    }

    /// Errors logged since the world began; tests fail on any they did not expect.
    int ErrorCount() const { return _errors; }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneLoader;
    friend class AssetLibrary;
    friend class ObjectBuilder;

    template <class T>
    T& Own(T* object, std::string name);
    void TakeOwnership(Object& object, const TypeInfo& type, std::string name);
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, const Pose* worldPose);
    /// Outside every scene: the contents of a template, or of a scene before it is activated.
    SceneObject& CreateDetachedObject(std::string name, SceneObject* parent);
    void AttachComponent(SceneObject& host, Component& component, const TypeInfo& type);
    void Adopt(SceneObject& object, SceneObject* parent, Scene* scene);
    void CreateTree(SceneObject& root);
    void ActivationChanged(SceneObject& object, bool wasActive);
    void RefreshEnabled(Component& component);
    void RunStartHooks();
    void RunPhysicsSteps();
    enum Hook : unsigned { FrameHook = 1, LateHook = 2, PhysicsHook = 4 };
    void RunHooks(std::vector<Component*>& list, Hook hook);
    void Subscribe(Component& component);
    void Unsubscribe(Component& component);
    void ProcessDestruction();
    void FinishUnloading();
    void DestroyTree(SceneObject& object);
    void Free(Object& object);
    void DestroyEverything();
    Scene& NewScene(std::string path);
    template <class F>
    void ForEachSystem(F&& call);
    void NotifyReparented(SceneObject& object);
    void MarkDestroying(Object& object);
    /// A small number of its own for every C++ type that is asked for as a system or a singleton.
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    static void Remember(std::vector<void*>& table, size_t slot, void* entry) {
        if (table.size() <= slot) table.resize(slot + 1, nullptr);
        table[slot] = entry;
    }

    WorldOptions _options;
    std::unique_ptr<TypeRegistry> _types;
    std::vector<std::unique_ptr<Object>> _objects;
    FrameTime _time;
    double _physicsDue = 0;
    int _targetFrameRate = 60;
    Scheduler _scheduler{_time};
    Random _random;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<AssetLibrary> _assets;
    std::vector<std::unique_ptr<WorldSystem>> _systems;  // in the order they were made, which is their phases' order
    mutable std::vector<void*> _systemsByType;           // by type slot: the system that is a T, once asked for
    std::vector<std::shared_ptr<void>> _singletons;      // by type slot
    std::vector<size_t> _singletonOrder;                 // their slots, oldest first

    std::vector<std::string> _layers{"Default"};
    std::vector<Scene*> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    int _nextSceneId = 1;
    std::vector<std::unique_ptr<class SceneLoader>> _loads;
    bool _firstSceneLoaded = false;

    std::vector<Component*> _pendingStarts;
    std::vector<Component*> _frameHooks;
    std::vector<Component*> _lateHooks;
    std::vector<Component*> _physicsHooks;
    std::vector<Object*> _pendingDestruction;
    std::vector<std::pair<Ref<Scene>, Callback>> _unloading;
    bool _defaultHookRan = false;
    bool _quitting = false;
    int _errors = 0;
    std::unique_ptr<Log::Tap> _errorTap;
};
