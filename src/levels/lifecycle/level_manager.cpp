/*
 * Runs a level swap as a chain of callbacks over several frames: CreateTargetLevel sets the busy
 * flag and has DestroyLevel clear the old state, Load polls the new scene, and Loaded or
 * FailCreation ends the request. Those two are where the flag is cleared, so each path through the
 * chain has to reach one of them, or later requests would be dropped.
 */
#include "levels/lifecycle/level_manager.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/render/sub_mesh_controller.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "presentation/audio/audio_manager_pro.h"

namespace Core::LevelSystem {

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Inherit<Component>();
}

void LevelManager::CreateTargetLevel(const Bralkit::AssetSystem::LevelLink& link, Delegate<Level*> callback) {
    if (_isLevelCreating) return;
    _isLevelCreating = true;
    // The link is a reference that may be gone by the next frame, so the callback captures a copy
    // of the id.
    const int id = link.id;
    DestroyLevel(Bind([this, id, callback] {
        LevelData* data = LevelDataStorage::Instance().GetLevelData(id);
        if (!data) {
            Log::Error("No level data with id {}", id);
            return FailCreation(nullptr);
        }
        _currentLevelData = data;
        Load(*data, callback);
    }));
}

void LevelManager::Load(LevelData& data, Delegate<Level*> callback) {
    SceneLoad& load = GetWorld().LoadScene(data.ScenePath(), World::LoadMode::Additive);
    _currentScene = load.GetScene();
    // The load and the data are held as Refs and tested before use, since frames pass in between;
    // a lost one is handled as a failed load.
    _loadWatch = EveryFrame([this, load = Ref<SceneLoad>(&load), data = Ref<LevelData>(&data), callback] {
        if (load && !load->IsDone()) return;
        // Stopped before going on, so that a finished load is handled once and not again on the
        // next frame.
        _loadWatch.Cancel();
        Scene* scene = load && !load->Failed() ? load->GetScene() : nullptr;
        if (!scene || !data) {
            Log::Error("The level scene {} could not be loaded", data ? data->ScenePath() : std::string());
            return FailCreation(scene);
        }
        Loaded(*scene, *data, callback);
    });
}

void LevelManager::Loaded(Scene& scene, LevelData& data, const Delegate<Level*>& callback) {
    Level* level = nullptr;
    for (SceneObject* root : scene.Roots()) {
        if ((level = root->Find<Level>())) break;
    }
    if (!level) {
        Log::Error("The level scene {} has no root object with a Level", scene.Path());
        return FailCreation(&scene);
    }
    level->Host().SetName(data.Name());
    // Published before Initialize, so code that runs during it already finds this level through
    // CurrentLevel.
    _currentLevel.Set(level);
    level->Initialize(data.GetEventTag(), data.Id(), data.Name());
    // Cleared before the callback and the event, so that either may request another level without
    // being turned away.
    _isLevelCreating = false;
    callback(level);
    _onCreateLevel.Raise();
}

void LevelManager::FailCreation(Scene* scene) {
    if (scene) GetWorld().UnloadScene(*scene);
    _currentScene = nullptr;
    _currentLevelData = nullptr;
    _isLevelCreating = false;
}

// Also works with nothing loaded: the level and scene steps are skipped and the callback still
// follows.
void LevelManager::DestroyLevel(Callback callback) {
    if (Level* level = _currentLevel.Get().Get()) GetWorld().Destroy(&level->Host());
    _currentLevel.Set(nullptr);
    if (Scene* scene = _currentScene.Get()) GetWorld().UnloadScene(*scene);
    _currentScene = nullptr;
    _currentLevelData = nullptr;
    // Models shared with the next level are outlined afresh there.
    SubMeshController::Release();
    OutlineSystem::OutlineManager::Instance().Release();
    if (auto* audio = Game::Audio::AudioManagerPro::InstanceIfExist()) audio->ClearUnusedAudio();
    NextFrame([callback] { callback(); }).Release();
}

}  // namespace Core::LevelSystem
