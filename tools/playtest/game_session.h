// The real game, booted by the tool the way the platform boots it, stepped 1/60 s a frame and touched only through
// the platform's touch events. Without a shots folder it draws nothing; with one, it draws off screen and saves a
// picture on request; in the window it draws every frame into the game's own window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/setup/application.h"
#include "engine/core/math.h"

class World;

/// A data folder of its own, removed afterwards, unless the caller names one to keep.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& given = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    bool _owned = false;
};

class GameSession {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Empty: nothing is drawn, unless `window`.
        std::filesystem::path shotsFolder;
        /// Plays in the game's own desktop window, as the player sees it, drawing every frame into it.
        bool window = false;
        /// In the window: draws only every this many frames, the game stepping the same in between.
        int drawEvery = 1;
        uint64_t seed = 1;
        /// Above 1, the game starts at this level, from 1, as a player who has won the ones before.
        int level = 0;
    };

    /// Null with `error` set when the game cannot start.
    static std::unique_ptr<GameSession> Start(const Options& options, std::string& error);

    /// Once the game is up, builds the level of this id in place of the one on screen, also one that the level
    /// storage does not list; false when it did not come up within a minute of frames.
    bool BuildLevel(int id);

    World& GetWorld() { return _game->GetWorld(); }
    Application& Game() { return *_game; }
    void Frame();
    int FrameCount() const { return _frames; }
    /// Game-viewport pixels.
    Vec2 ScreenSize() const;

    void TouchDown(int finger, Vec2 at);
    void TouchMove(int finger, Vec2 at);
    void TouchUp(int finger, Vec2 at);
    void Send(PlatformEvent::Type type);

    /// Saves the last frame as NAME.png in the shots folder; nothing without one.
    void Shot(const std::string& name);
    bool IsDrawing() const { return !_shots.empty(); }
    const std::filesystem::path& DataFolder() const { return _data; }

private:
    std::unique_ptr<Application> _game;
    std::filesystem::path _shots;
    std::filesystem::path _data;
    int _drawEvery = 1;
    int _frames = 0;
};
