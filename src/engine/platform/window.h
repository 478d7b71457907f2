// The game's window and its OpenGL ES 3.0 context, on SDL.
//
// A window is opened in one of three presentations: on the desktop (portrait, sized to fit the display it opens
// on, resizable), off screen (the same GL context with nothing shown, for tests and tools without a display), or
// not drawing at all (no context; the game runs the same). Each frame the owner calls PollEvents, draws into the
// drawable through the renderer, and calls Present. Events are translated into PlatformEvents in game-viewport
// pixels. Opening fails with one sentence saying what is missing, for the caller to print.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/game_viewport.h"
#include "engine/platform/platform_event.h"

class Haptics;

enum class Presentation {
    Desktop,
    Offscreen,
    /// No GL context; Present does nothing.
    None,
};

struct WindowSettings {
    std::string title = "Shiftwork";
    Presentation presentation = Presentation::Desktop;
    /// Drawable size in pixels where there is no desktop to fit (Offscreen and None).
    Vec2Int offscreenSize{540, 960};
    /// Waits for the display's refresh in Present; frame pacing works either way.
    bool vsync = true;
};

class Window {
public:
    /// Null with `error` set to one sentence when the presentation cannot be had (no display, no usable GL).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Presentation GetPresentation() const;
    bool IsDrawing() const { return GetPresentation() != Presentation::None; }
    /// The GL driver and renderer in one line, or "none".
    std::string DriverDescription() const;

    Vec2Int DrawableSize() const;
    PixelRect GameViewport() const { return FitGameViewport(DrawableSize()); }
    /// In screen points; for Offscreen and None it is the drawable size.
    void SetSize(Vec2Int size);

    /// Appends what happened since the last call.
    void PollEvents(PlatformEventQueue& queue);
    /// Shows what was drawn into the default framebuffer.
    void Present();

    Haptics& GetHaptics();

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};
