/*
 * Brings the game up in a fixed order: window, folders and log, world, then the boot scene. After
 * that `Frame` repeats one cycle: the window's events join the queue, `Handle` takes them one by
 * one, the world steps and the window presents. `Feed` puts its events in the same queue, so a
 * tool's touch waits for the next `Frame` and then takes the same path as a real one. The screen's
 * size reaches the renderer once at the start and again on every resize event.
 */
#include "app/setup/application.h"

#include "app/setup/game_types.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/haptics.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "foundation/shell/ovra_kit_app.h"
#include "presentation/audio/haptics_output.h"

namespace {

/// The game's haptic presets on the window's rumble.
class WindowHaptics final : public Game::Audio::HapticsBackend {
public:
    explicit WindowHaptics(Haptics& haptics) : _haptics(haptics) {}

    void Play(Game::Audio::HapticPresetType preset) override {
        using Type = Game::Audio::HapticPresetType;
        // There is no default case, so a preset added to the enum plays nothing until it gets a
        // line here.
        switch (preset) {
            case Type::Selection: return _haptics.Play(HapticPreset::Selection);
            case Type::Success: return _haptics.Play(HapticPreset::Success);
            case Type::Warning: return _haptics.Play(HapticPreset::Warning);
            case Type::Failure: return _haptics.Play(HapticPreset::Failure);
            case Type::LightImpact: return _haptics.Play(HapticPreset::Light);
            case Type::MediumImpact: return _haptics.Play(HapticPreset::Medium);
            case Type::HeavyImpact: return _haptics.Play(HapticPreset::Heavy);
            case Type::RigidImpact: return _haptics.Play(HapticPreset::Rigid);
            case Type::SoftImpact: return _haptics.Play(HapticPreset::Soft);
            case Type::None: return;
        }
    }

private:
    Haptics& _haptics;
};

}  // namespace

std::unique_ptr<Application> Application::Start(const ApplicationOptions& options, std::string& error) {
    WindowSettings settings;
    settings.presentation = options.presentation;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    // The window comes first, so a failure here leaves no folder, log or world behind; `error` is
    // what `Window::Open` was given to fill.
    if (!window) return nullptr;

    WorldOptions world;
    world.contentFolder = std::filesystem::path(ProgramFolder()) / "content";
    world.dataFolder = options.dataFolder.empty() ? std::filesystem::path(PlatformDataFolder()) : options.dataFolder;
    world.seed = options.seed;
    world.registerTypes = RegisterGameTypes;
    // The log file opens inside this folder, so the folder has to exist first. One that is already
    // there is left as it is.
    std::filesystem::create_directories(world.dataFolder);
    Log::OpenFile((world.dataFolder / "shiftwork.log").string());

    // The constructor is private, which `std::make_unique` could not reach.
    auto application = std::unique_ptr<Application>(new Application());
    application->_window = std::move(window);
    // `world` is moved from here on; whatever needs its folders, as the log does, must read them
    // before this.
    application->_world = std::make_unique<World>(std::move(world));
    // Made before the first frame, so that no system is made in the middle of another's phase.
    RenderSystem& drawing = application->_world->System<RenderSystem>();
    drawing.SetDrawing(application->_window->IsDrawing());
    // Needs both the window and the world in place, so it cannot move above their assignments.
    application->FitScreen();
    Game::Audio::HapticsOutput::Of(*application->_world)
        .SetBackend(std::make_unique<WindowHaptics>(application->_window->GetHaptics()));
    OvraKitApp::HookBeforeFirstScene(*application->_world);
    application->_world->LoadScene(std::string(BootScene), World::LoadMode::Single);
    return application;
}

Application::~Application() {
    // The world goes while the window still stands, because the haptics backend set in `Start`
    // keeps a reference to the window's haptics.
    _world.reset();
}

void Application::Feed(const PlatformEvent& event) {
    _events.Push(event);
}

bool Application::IsQuitting() const {
    return _world->IsQuitting();
}

void Application::Frame(double seconds) {
    // Events are drained before the step, so the world sees this frame's input and size in this
    // frame and not in the next.
    _window->PollEvents(_events);
    PlatformEvent event;
    while (_events.Next(event)) Handle(event);
    _world->Step(seconds);
    _window->Present();
}

void Application::FitScreen() {
    _world->System<RenderSystem>().SetScreen(_window->DrawableSize(), _window->GameViewport());
}

void Application::Handle(const PlatformEvent& event) {
    // Touches, cancels and focus go to the pointers; it passes over the rest.
    _world->System<InputSystem>().Push(event);
    // The pointers have already had the event; this adds what the application itself must do, and
    // types without a case need nothing more.
    switch (event.type) {
        case PlatformEvent::Type::Resize: FitScreen(); break;
        case PlatformEvent::Type::Quit: _world->Quit(); break;
        case PlatformEvent::Type::Pause: _world->Pause(true); break;
        case PlatformEvent::Type::Resume: _world->Pause(false); break;
        case PlatformEvent::Type::LowMemory: _world->LowMemory(); break;
        default: break;
    }
}
