// What the platform tells the game, in the order it happened: touches, the right mouse button, the window's life
// cycle and quit requests.
//
// Positions are in pixels of the game viewport (see game_viewport.h), origin at its top left, y down, so that they
// match the screen points the cameras and the interface use. The window fills the queue once a frame; the game
// drains it.
#pragma once

#include <deque>

#include "engine/core/math.h"

struct PlatformEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        /// The touch ended without a release (focus lost, minimised, device cancelled): treat it as a release that
        /// activates nothing.
        TouchCancel,
        /// The right mouse button, which is no touch: the debug console's opener listens to it.
        RightButtonDown,
        RightButtonUp,
        FocusLost,
        FocusGained,
        /// Minimised or hidden: the game pauses.
        Pause,
        Resume,
        /// Window closed, SIGINT or SIGTERM.
        Quit,
        LowMemory,
        /// The drawable or the game viewport changed size.
        Resize,
    };

    Type type = Type::Quit;
    /// Small and stable while the touch lasts; the lowest free one is reused. The left mouse button is touch 0.
    int touchId = 0;
    Vec2 position{0};
};

/// The left mouse button's touch id; fingers take the ids from 1 up.
inline constexpr int MouseTouchId = 0;

class PlatformEventQueue {
public:
    void Push(const PlatformEvent& event) { _events.push_back(event); }
    /// False once empty.
    bool Next(PlatformEvent& event) {
        if (_events.empty()) return false;
        event = _events.front();
        _events.pop_front();
        return true;
    }
    bool IsEmpty() const { return _events.empty(); }
    size_t Count() const { return _events.size(); }

private:
    std::deque<PlatformEvent> _events;
};
