/*
 * Boots the application over a given data folder and advances it one fixed step at a time, passing
 * touches on as platform events. Start prepares the saved level before booting, because the game
 * must find it there, and hands back a session that owns the running application. Frame is the
 * only thing that moves game time on, so input has no visible effect until it is called, and
 * BuildLevel calls it in loops while it waits. Pictures are read from the renderer only when a
 * shots folder was given.
 */
#include "game_session.h"

#include <fmt/core.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>

#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/asset_system/level_link.h"
#include "levels/lifecycle/level.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"

ScratchFolder::ScratchFolder(const std::string& given) {
    // Together with the process id, numbers the folders so that several made by one process stay
    // apart.
    static std::atomic<int> made{0};
    if (!given.empty()) {
        _path = given;
    } else {
        _path = std::filesystem::temp_directory_path() / fmt::format("shiftwork-playtest-{}-{}", ::getpid(), made++);
        // Process ids are reused, so a folder left by an earlier run may have this name; its saves
        // would spoil a fresh start.
        std::filesystem::remove_all(_path);
        _owned = true;
    }
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (_owned) std::filesystem::remove_all(_path, ignored);
}

std::unique_ptr<GameSession> GameSession::Start(const Options& options, std::string& error) {
    if (options.level > 1) {
        // The start-up repair of the star track supplies the stars of the levels before.
        Preferences saved(options.dataFolder.string());
        // Levels count from 1 but the saved index from 0, so level 5 is stored as 4. Levels 0 and
        // 1 leave the folder's save as it is.
        saved.SetInt("level_index", options.level - 1);
        saved.Save();
    }
    ApplicationOptions boot;
    // The window takes precedence over a shots folder.
    boot.presentation = options.window                ? Presentation::Desktop
                        : options.shotsFolder.empty() ? Presentation::None
                                                      : Presentation::Offscreen;
    boot.dataFolder = options.dataFolder;
    boot.seed = options.seed;
    std::unique_ptr<Application> game = Application::Start(boot, error);
    if (!game) return nullptr;
    auto session = std::unique_ptr<GameSession>(new GameSession());
    session->_game = std::move(game);
    session->_shots = options.shotsFolder;
    session->_data = options.dataFolder;
    // Values below 1 become 1, and without a window the setting is ignored.
    session->_drawEvery = options.window ? std::max(options.drawEvery, 1) : 1;
    if (!session->_shots.empty()) std::filesystem::create_directories(session->_shots);
    return session;
}

void GameSession::Frame() {
    // With a value of 4, frames 0, 4 and 8 are drawn and those between are held, while the game
    // still steps in each.
    if (_drawEvery > 1) GetWorld().System<RenderSystem>().HoldDrawing(_frames % _drawEvery != 0);
    _game->Frame(1.0 / 60);
    ++_frames;
}

Vec2 GameSession::ScreenSize() const {
    const PixelRect viewport = _game->GetWindow().GameViewport();
    return {static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
}

void GameSession::TouchDown(int finger, Vec2 at) {
    _game->Feed({PlatformEvent::Type::TouchDown, finger, at});
}

void GameSession::TouchMove(int finger, Vec2 at) {
    _game->Feed({PlatformEvent::Type::TouchMove, finger, at});
}

void GameSession::TouchUp(int finger, Vec2 at) {
    _game->Feed({PlatformEvent::Type::TouchUp, finger, at});
}

// For events that are no touch; finger and position are filled with zeros.
void GameSession::Send(PlatformEvent::Type type) {
    _game->Feed({type, 0, Vec2(0)});
}

void GameSession::Shot(const std::string& name) {
    if (_shots.empty()) return;
    const Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    SavePng(image, (_shots / (name + ".png")).string());
}

bool GameSession::BuildLevel(int id) {
    using Core::LevelSystem::LevelManager;
    // During the first frames the manager may not exist yet, and a level still being created does
    // not count.
    const auto ready = [] {
        LevelManager* levels = LevelManager::InstanceIfExist();
        return levels && levels->CurrentLevel().Get() && !levels->IsLevelCreating();
    };
    // 3600 frames are 60 s of game time; the wait after the request below has the same allowance
    // of its own.
    for (int frame = 0; frame < 60 * 60 && !ready(); ++frame) Frame();
    if (!ready()) return false;
    // Data that the storage does not list yet is found by its id.
    auto& storage = Core::LevelSystem::LevelDataStorage::Instance();
    // The id is padded to two digits: 7 loads levels/data/level_07.
    if (!storage.GetLevelData(id))
        storage.levelDatas.emplace_back(
            GetWorld().Assets().Load<Core::LevelSystem::LevelData>(fmt::format("levels/data/level_{:02}", id)));
    LevelManager::Instance()->CreateTargetLevel(Bralkit::AssetSystem::LevelLink(id), {});
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frame();
        const Core::LevelSystem::Level* level = LevelManager::Instance()->CurrentLevel().Get().Get();
        // The id is compared because the previous level may still be the current one just after
        // the request.
        if (ready() && level && level->Id() == id) return true;
    }
    return false;
}
