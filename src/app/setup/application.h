// The running game: its window (or none), its world on the game's content and data folders, and the frame that
// turns the platform's events into the world's. The game's main() and the tools that boot the real game share it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/platform_event.h"
#include "engine/platform/window.h"

class World;

struct ApplicationOptions {
    Presentation presentation = Presentation::Desktop;
    /// Empty: the platform's data folder.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
};

class Application {
public:
    /// The first scene of every run.
    static constexpr std::string_view BootScene = "scenes/boot";

    /// Null, with one sentence in `error`, when the window cannot be had.
    static std::unique_ptr<Application> Start(const ApplicationOptions& options, std::string& error);
    ~Application();

    World& GetWorld() { return *_world; }
    Window& GetWindow() { return *_window; }

    /// An event as if the platform had sent it; tools touch the screen this way.
    void Feed(const PlatformEvent& event);
    /// Takes the window's events, runs one frame of the world, and shows it.
    void Frame(double seconds);
    bool IsQuitting() const;

private:
    Application() = default;
    void Handle(const PlatformEvent& event);
    void FitScreen();

    std::unique_ptr<Window> _window;
    std::unique_ptr<World> _world;
    PlatformEventQueue _events;
};
