/*
 * Moves a scene load through its stages, at most one per call of `Advance`: reading leaves a
 * value, building turns it into detached roots, and holding waits for permission to activate. The
 * third call is the earliest that can activate, with progress going 0.3, 0.9, 1. If the load or
 * the scene no longer resolves, the loader just finishes.
 */
#include "engine/scene/scene_loader.h"

#include "engine/content/content_reader.h"
#include "engine/content/object_builder.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

SceneLoader::SceneLoader(World& world, SceneLoad& load, Scene& scene, bool single)
    : _world(world), _load(&load), _scene(&scene), _single(single) {}

void SceneLoader::Advance() {
    SceneLoad* load = _load.Get();
    Scene* scene = _scene.Get();
    if (!load || !scene) {
        _stage = Stage::Finished;
        return;
    }
    switch (_stage) {
        case Stage::Read:
            _value = _world.Assets().Reader().Read(scene->Path());
            if (!_value) return Fail();
            load->_progress = 0.3f;
            _stage = Stage::Build;
            break;
        case Stage::Build: {
            // Assets taken while building count as this scene's; the id goes back to 0 afterwards
            // so that later loads do not.
            _world.Assets().SetLoadingScene(scene->Id());
            ObjectBuilder builder(_world, scene->Path());
            for (SceneObject* root : builder.BuildScene(*_value)) _roots.emplace_back(root);
            _world.Assets().SetLoadingScene(0);
            _value.reset();
            load->_progress = 0.9f;
            _stage = Stage::Hold;
            break;
        }
        case Stage::Hold:
            if (load->AllowsActivation()) Activate();
            break;
        case Stage::Finished: break;
    }
}

void SceneLoader::Activate() {
    Scene& scene = *_scene;
    if (_single) {
        // Walks a copy, since unloading may change the world's own list.
        for (Scene* other : std::vector<Scene*>(_world.Scenes())) {
            if (other != &scene && !other->IsPersistent() && other->IsLoaded()) _world.UnloadScene(*other);
        }
    }
    if (_single) _world.SetActiveScene(scene);
    _world.Assets().SetLoadingScene(scene.Id());
    // All roots enter the scene before the first creation hook, so a hook can find objects under
    // other roots.
    for (const Ref<SceneObject>& root : _roots) {
        if (SceneObject* object = root.Get()) _world.Adopt(*object, nullptr, &scene);
    }
    // Every creation hook of the scene runs before any start hook, which waits for the next frame.
    for (const Ref<SceneObject>& root : _roots) {
        if (SceneObject* object = root.Get(); object && object->IsActive()) _world.CreateTree(*object);
    }
    _world.Assets().SetLoadingScene(0);
    scene._loaded = true;
    _load->_progress = 1;
    _load->_done = true;
    _stage = Stage::Finished;
    // Raised last, so listeners already see the scene loaded and the load done.
    _load->OnDone.Raise();
}

void SceneLoader::Fail() {
    _world.UnloadScene(*_scene);
    _load->_scene = nullptr;
    _load->_failed = true;
    _load->_done = true;
    _stage = Stage::Finished;
}
