/*
 * Opens an SDL window with a GL context, or neither, and turns SDL's events into the game's own.
 * Open fills a State step by step and wraps it in a Window only once everything has succeeded; an
 * early return destroys the State, which undoes the steps taken so far. PollEvents then drains
 * SDL's queue, using the State to remember which buttons and fingers are down, so that a release
 * or a cancel is passed on only for a press that was passed on before.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/haptics.h"

#if defined(__SANITIZE_ADDRESS__)
// The graphics driver unloads its modules at exit, and what it kept for the whole run would then show as leaked from
// an unknown module. Kept loaded, its memory stays reachable, and a leak of ours still shows. Every program that
// opens a window links this file.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

// SDL is started once however many windows a process opens (tests open several in turn).
int SdlUsers = 0;

// Only a successful start is counted, so a caller that gets false must not call StopSdl.
bool StartSdl(Uint32 subsystems, std::string& error) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = fmt::format("SDL could not start: {}.", SDL_GetError());
        return false;
    }
    ++SdlUsers;
    return true;
}

// Takes the same flags as the matching StartSdl. The last user to leave shuts down SDL as a whole.
void StopSdl(Uint32 subsystems) {
    SDL_QuitSubSystem(subsystems);
    if (--SdlUsers == 0) SDL_Quit();
}

// SDL can start its video on one of these drivers when no desktop session is there, so a
// successful start does not prove that a window can be seen. A null name means that no video
// driver is running.
bool IsHeadlessDriver(const char* driver) {
    return !driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") ||
           !std::strcmp(driver, "evdev");
}

// Read through SDL so that this folder needs no GL header.
std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    // Needs a current GL context. A missing entry point or a null answer gives an empty string,
    // which IsEs3 then rejects.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
constexpr unsigned GlVendor = 0x1F00, GlRenderer = 0x1F01, GlVersion = 0x1F02;

// Looks at the first character after the prefix: "OpenGL ES 3.2" has '3' there and passes, "OpenGL
// ES 2.0" does not, and a desktop version such as "4.6.0" lacks the prefix. The size check comes
// before the index, so a bare prefix is rejected too.
bool IsEs3(const std::string& version) {
    constexpr std::string_view Prefix = "OpenGL ES ";
    return version.rfind(Prefix, 0) == 0 && version.size() > Prefix.size() && version[Prefix.size()] >= '3';
}

}  // namespace

// Holds what SDL handed out and the input state between polls. The defaults mean "not acquired
// yet", so a State can be destroyed at any stage of Open.
struct Window::State {
    Presentation presentation = Presentation::None;
    Uint32 subsystems = 0;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Vec2Int undrawnSize{0};
    std::unique_ptr<Haptics> haptics;
    // SDL's finger and mouse ids, to our small touch ids.
    std::map<SDL_FingerID, int> fingers;
    bool mouseDown = false;
    bool rightDown = false;

    ~State() {
        // Teardown runs against the order of opening: haptics calls SDL as it closes, the context
        // goes before its window, and SDL stops last.
        haptics.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (subsystems) StopSdl(subsystems);
    }

    // Finds the lowest id that no finger holds: with 1 and 3 in use it returns 2. The map is
    // finite, so the search ends.
    int FreeTouchId() const {
        for (int id = MouseTouchId + 1;; ++id) {
            bool used = false;
            for (const auto& [finger, touch] : fingers) used |= touch == id;
            if (!used) return id;
        }
    }

    // Shifts by the side bar. In a 1000x800 drawable the viewport starts at x 200, so pixel 250
    // becomes 50; a touch on the left bar comes out negative and is not clamped.
    Vec2 ToGame(Vec2 drawablePixel) const {
        const PixelRect viewport = FitGameViewport(DrawableSize());
        return drawablePixel - Vec2(viewport.x, viewport.y);
    }

    Vec2Int DrawableSize() const {
        if (!window) return undrawnSize;
        Vec2Int size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    // Mouse positions come in window points, which are fewer than pixels on a high-density
    // display. With 540 points across a 1080 pixel drawable, x 100 becomes 200 before the side bar
    // is taken off. The lower bound of 1 avoids dividing by zero.
    Vec2 FromWindowPoints(int x, int y) const {
        Vec2Int points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        const Vec2 scale = Vec2(DrawableSize()) / Vec2(glm::max(points, Vec2Int(1)));
        return ToGame(Vec2(x, y) * scale);
    }

    // Ends every press that is still held and forgets it, so that a late motion or release from
    // SDL finds nothing to match and is dropped. These events carry no position of their own and
    // leave it at zero.
    void CancelTouches(PlatformEventQueue& queue) {
        if (mouseDown) queue.Push({PlatformEvent::Type::TouchCancel, MouseTouchId});
        mouseDown = false;
        if (rightDown) queue.Push({PlatformEvent::Type::RightButtonUp});
        rightDown = false;
        for (const auto& [finger, touch] : fingers) queue.Push({PlatformEvent::Type::TouchCancel, touch});
        fingers.clear();
    }
};

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    auto state = std::make_unique<State>();
    state->presentation = settings.presentation;
    // Touches must not turn into mouse clicks, nor the mouse into touches: each arrives once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (settings.presentation == Presentation::None) {
        if (!StartSdl(SDL_INIT_EVENTS, error)) return nullptr;
        // Set only after the start succeeded, because the destructor stops whatever is recorded
        // here.
        state->subsystems = SDL_INIT_EVENTS;
        state->undrawnSize = settings.offscreenSize;
        state->haptics = std::make_unique<Haptics>();
        return std::unique_ptr<Window>(new Window(std::move(state)));
    }

    // The driver is chosen when video starts, so the hint has to come first.
    if (settings.presentation == Presentation::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error)) {
        if (settings.presentation == Presentation::Desktop)
            error = "No display was found: Shiftwork needs a desktop session to open its window.";
        return nullptr;
    }
    state->subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (settings.presentation == Presentation::Desktop && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        error = "No display was found: Shiftwork needs a desktop session to open its window.";
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Vec2Int size = settings.offscreenSize;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.presentation == Presentation::Desktop) {
        // The display under the mouse is the one the player is looking at.
        Vec2Int mouse;
        SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
        SDL_Point point{mouse.x, mouse.y};
        // SDL answers with a negative index when it finds no display; the first one is used then.
        int display = std::max(SDL_GetPointDisplayIndex(&point), 0);
        // The starting values serve if the query fails and leaves them alone: 540x960 leads to a
        // window of 486x864.
        SDL_Rect usable{0, 0, 540, 960};
        SDL_GetDisplayUsableBounds(display, &usable);
        size = FitPortraitWindow({usable.w, usable.h});
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        state->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                         SDL_WINDOWPOS_CENTERED_DISPLAY(display), size.x, size.y, flags);
    } else {
        state->window = SDL_CreateWindow(settings.title.c_str(), 0, 0, size.x, size.y, flags | SDL_WINDOW_HIDDEN);
    }
    if (!state->window) {
        error = fmt::format("No window could be opened: {}.", SDL_GetError());
        return nullptr;
    }
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) {
        error = fmt::format("No usable OpenGL ES 3.0 was found: {}.", SDL_GetError());
        return nullptr;
    }
    // Creating the context also made it current, which GlString relies on. The version is read
    // back because a driver may supply another one than was asked for.
    const std::string version = GlString(GlVersion);
    if (!IsEs3(version)) {
        error = fmt::format("No usable OpenGL ES 3.0 was found: the driver offers only \"{}\".", version);
        return nullptr;
    }
    if (settings.presentation == Presentation::Desktop) SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    state->haptics = std::make_unique<Haptics>();
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : _state(std::move(state)) {}

Window::~Window() = default;

Presentation Window::GetPresentation() const {
    return _state->presentation;
}

std::string Window::DriverDescription() const {
    // Without a context there is nothing to ask, so GL is not called.
    if (!_state->context) return "none";
    return fmt::format("{} ({}, {}, {})", GlString(GlVersion), GlString(GlRenderer), GlString(GlVendor),
                       SDL_GetCurrentVideoDriver());
}

Vec2Int Window::DrawableSize() const {
    return _state->DrawableSize();
}

void Window::SetSize(Vec2Int size) {
    if (_state->window)
        SDL_SetWindowSize(_state->window, size.x, size.y);
    else
        _state->undrawnSize = size;
}

Haptics& Window::GetHaptics() {
    return *_state->haptics;
}

void Window::Present() {
    if (_state->window) SDL_GL_SwapWindow(_state->window);
}

// Handles everything SDL has waiting, in its order, and returns without blocking. Unlisted event
// types are dropped.
void Window::PollEvents(PlatformEventQueue& queue) {
    using Type = PlatformEvent::Type;
    State& state = *_state;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: queue.Push({Type::Quit}); break;
            case SDL_APP_LOWMEMORY: queue.Push({Type::LowMemory}); break;
            case SDL_APP_WILLENTERBACKGROUND:
                // Cancels go in ahead of the Pause, so the game sees its touches end before it
                // stops. Losing focus and being minimised or hidden keep the same order.
                state.CancelTouches(queue);
                queue.Push({Type::Pause});
                break;
            case SDL_APP_DIDENTERFOREGROUND: queue.Push({Type::Resume}); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: queue.Push({Type::Quit}); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        state.CancelTouches(queue);
                        queue.Push({Type::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: queue.Push({Type::FocusGained}); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        state.CancelTouches(queue);
                        queue.Push({Type::Pause});
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: queue.Push({Type::Resume}); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: queue.Push({Type::Resize}); break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A mouse event that SDL made from a touch is skipped, since the finger events
                // already report it.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                if (event.button.button == SDL_BUTTON_RIGHT) {
                    state.rightDown = true;
                    queue.Push({Type::RightButtonDown, 0, state.FromWindowPoints(event.button.x, event.button.y)});
                }
                if (event.button.button != SDL_BUTTON_LEFT) break;
                state.mouseDown = true;
                queue.Push({Type::TouchDown, MouseTouchId, state.FromWindowPoints(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held; plain hovering sends nothing.
                if (!state.mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
                queue.Push({Type::TouchMove, MouseTouchId, state.FromWindowPoints(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                // The flag is false after CancelTouches, so a release that arrives later does not
                // send a second RightButtonUp.
                if (event.button.button == SDL_BUTTON_RIGHT && state.rightDown) {
                    state.rightDown = false;
                    queue.Push({Type::RightButtonUp, 0, state.FromWindowPoints(event.button.x, event.button.y)});
                }
                if (event.button.button != SDL_BUTTON_LEFT || !state.mouseDown) break;
                state.mouseDown = false;
                queue.Push({Type::TouchUp, MouseTouchId, state.FromWindowPoints(event.button.x, event.button.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, so they scale by the drawable
                // directly: 0.5 of 1080 pixels is 540.
                const Vec2 position = state.ToGame(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(state.DrawableSize()));
                auto found = state.fingers.find(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) {
                    // A finger that is already down keeps its id, and the repeated press is
                    // ignored.
                    if (found != state.fingers.end()) break;
                    const int id = state.FreeTouchId();
                    state.fingers[event.tfinger.fingerId] = id;
                    queue.Push({Type::TouchDown, id, position});
                } else if (found != state.fingers.end()) {
                    // The id is read before the entry is erased; erasing frees it for the next
                    // finger. Fingers not in the map, such as cancelled ones, send nothing.
                    queue.Push({event.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove, found->second, position});
                    if (event.type == SDL_FINGERUP) state.fingers.erase(found);
                }
                break;
            }
        }
    }
}
