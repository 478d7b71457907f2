// Loads one scene over several frames: read the file, build its objects detached, hold at 0.9 until activation is
// allowed, then put them in the scene and run their creation hooks. A single load first unloads every other scene
// but the persistent one.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/ref.h"

class Scene;
class SceneLoad;
class SceneObject;
class World;

class SceneLoader {
public:
    SceneLoader(World& world, SceneLoad& load, Scene& scene, bool single);

    /// One step; the world calls it once a frame.
    void Advance();
    bool IsFinished() const { return _stage == Stage::Finished; }

private:
    enum class Stage { Read, Build, Hold, Finished };

    void Activate();
    void Fail();

    World& _world;
    Ref<SceneLoad> _load;
    Ref<Scene> _scene;
    bool _single;
    Stage _stage = Stage::Read;
    std::optional<Value> _value;
    std::vector<Ref<SceneObject>> _roots;
};
