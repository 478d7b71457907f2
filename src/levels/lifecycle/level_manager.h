// The scene service that swaps the playing level. CreateTargetLevel destroys the current level and starts unloading
// its scene, then on the next frame loads the linked level's scene additively, finds the Level on its roots,
// publishes it as CurrentLevel, initialises it and raises OnCreateLevel. A request made while one runs is dropped. The
// manager keeps the handle of the scene its own load made, so a restart of the same level never mistakes the old copy
// (still unloading) for the new one. A level that cannot be built (an unknown id, an unreadable scene, a scene
// without a Level) is logged as an error and ends the creation without a callback.
#pragma once

#include "engine/scene/component.h"
#include "foundation/kit/scene_singleton.h"

class Scene;
class SceneLoad;

namespace Bralkit::AssetSystem {
class LevelLink;
}

namespace Core::LevelSystem {

class Level;
class LevelData;

class LevelManager final : public SceneSingleton<LevelManager> {
public:
    static void Describe(Fields<LevelManager>& fields);

    /// The playing level; empty between levels.
    ReactiveProperty<Ref<Level>>& CurrentLevel() { return _currentLevel; }
    Event<>& OnCreateLevel() { return _onCreateLevel; }
    bool IsLevelCreating() const { return _isLevelCreating; }

    void CreateTargetLevel(const Bralkit::AssetSystem::LevelLink& link, Delegate<Level*> callback);
    /// Calls back on the next frame.
    void DestroyLevel(Callback callback);

private:
    void Load(LevelData& data, Delegate<Level*> callback);
    void Loaded(Scene& scene, LevelData& data, const Delegate<Level*>& callback);
    void FailCreation(Scene* scene);

    bool _isLevelCreating = false;
    Ref<LevelData> _currentLevelData;
    Ref<Scene> _currentScene;
    Subscription _loadWatch;
    ReactiveProperty<Ref<Level>> _currentLevel;
    Event<> _onCreateLevel;
};

}  // namespace Core::LevelSystem
