/*
 * Opens real windows without a display and checks how SDL events turn into the engine's platform
 * events. Tests push raw SDL events onto SDL's queue, let the window poll them once, and compare
 * the translated list in order. The SDL queue belongs to the whole process, so most of the input
 * tests first drain what opening the window left there. What is held down is remembered between
 * events, and the expected lists depend on it.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/platform/haptics.h"

namespace {

using Type = PlatformEvent::Type;

// The default size is 9:16, so the game viewport fills the drawable and touch positions equal
// window positions. A failure is reported here with its reason, but the caller gets null and must
// still assert before using the window.
std::unique_ptr<Window> OpenOffscreen(Vec2Int size = {90, 160}) {
    WindowSettings settings;
    settings.presentation = Presentation::Offscreen;
    settings.offscreenSize = size;
    std::string error;
    auto window = Window::Open(settings, error);
    EXPECT_TRUE(window) << error;
    return window;
}

// Polls once and empties the queue. Called right after opening, it throws away start-up events
// that would otherwise shift the expected lists.
std::vector<PlatformEvent> Drain(Window& window) {
    PlatformEventQueue queue;
    window.PollEvents(queue);
    std::vector<PlatformEvent> events;
    for (PlatformEvent event; queue.Next(event);) events.push_back(event);
    return events;
}

// SDL_Event is a union, so the position must go into the member that matches the type. For a
// motion event the button argument is ignored.
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

TEST(Window, OffscreenOffersOpenGlEs3AndADrawableOfTheAskedSize) {
    auto window = OpenOffscreen();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsDrawing());
    EXPECT_EQ(window->DrawableSize(), Vec2Int(90, 160));
    EXPECT_NE(window->DriverDescription().find("OpenGL ES 3"), std::string::npos) << window->DriverDescription();
    EXPECT_FALSE(window->GetHaptics().HasDevice());
    window->GetHaptics().Play(HapticPreset::Heavy);  // without a device, nothing happens
}

TEST(Window, WithoutDrawingThereIsNoContextAndTheGameRunsTheSame) {
    WindowSettings settings;
    settings.presentation = Presentation::None;
    std::string error;
    auto window = Window::Open(settings, error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->IsDrawing());
    EXPECT_EQ(window->DriverDescription(), "none");
    window->SetSize({300, 600});
    // 300x600 is narrower than 3:4, so the viewport takes the whole size without bars.
    EXPECT_EQ(window->GameViewport(), (PixelRect{0, 0, 300, 600}));
    // With no context there is nothing to show, and the call must still return normally.
    window->Present();
}

TEST(Window, OnTheDesktopWithoutADisplaySaysSoInOneSentence) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if ((display && *display) || (wayland && *wayland)) GTEST_SKIP() << "a display is present";
    std::string error;
    EXPECT_FALSE(Window::Open({}, error));
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
    EXPECT_EQ(error.back(), '.');
}

TEST(Window, TheMouseIsTouchZeroAndFingersTakeTheLowestFreeIds) {
    auto window = OpenOffscreen();
    ASSERT_TRUE(window);
    Drain(*window);
    PushMouse(SDL_MOUSEMOTION, 5, 5);  // not pressed: nothing
    PushMouse(SDL_MOUSEBUTTONDOWN, 45, 80);
    PushMouse(SDL_MOUSEMOTION, 50, 90);
    PushMouse(SDL_MOUSEBUTTONUP, 50, 90);
    PushFinger(SDL_FINGERDOWN, 100, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 200, 0.1f, 0.1f);
    PushFinger(SDL_FINGERUP, 100, 0.5f, 0.5f);
    // Finger 100 has freed id 1 while finger 200 still holds 2, so this one gets 1 and not 3. The
    // position (1, 1) becomes (90, 160), the far corner of the drawable.
    PushFinger(SDL_FINGERDOWN, 300, 1, 1);
    const std::vector<PlatformEvent> events = Drain(*window);
    const std::vector<std::tuple<Type, int, Vec2>> expected = {
        {Type::TouchDown, 0, {45, 80}}, {Type::TouchMove, 0, {50, 90}}, {Type::TouchUp, 0, {50, 90}},
        {Type::TouchDown, 1, {45, 40}}, {Type::TouchDown, 2, {9, 16}},  {Type::TouchUp, 1, {45, 80}},
        {Type::TouchDown, 1, {90, 160}}};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, std::get<0>(expected[i])) << i;
        EXPECT_EQ(events[i].touchId, std::get<1>(expected[i])) << i;
        EXPECT_EQ(events[i].position, std::get<2>(expected[i])) << i;
    }
}

TEST(Window, TheRightButtonIsNoTouchAndLosingFocusLetsItGo) {
    auto window = OpenOffscreen();
    ASSERT_TRUE(window);
    Drain(*window);
    PushMouse(SDL_MOUSEBUTTONDOWN, 45, 80, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEMOTION, 50, 90);  // only a held left button moves a touch
    PushMouse(SDL_MOUSEBUTTONUP, 45, 80, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEBUTTONDOWN, 45, 80, SDL_BUTTON_RIGHT);
    // The held right button is released before the focus loss is told, so listeners are not left
    // with a button that stays down. The real release that follows then finds nothing held and
    // gives no second event.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMouse(SDL_MOUSEBUTTONUP, 45, 80, SDL_BUTTON_RIGHT);  // already let go
    const std::vector<PlatformEvent> events = Drain(*window);
    std::vector<Type> types;
    for (const PlatformEvent& event : events) types.push_back(event.type);
    EXPECT_EQ(types, (std::vector<Type>{Type::RightButtonDown, Type::RightButtonUp, Type::RightButtonDown,
                                        Type::RightButtonUp, Type::FocusLost}));
    EXPECT_EQ(events.at(0).position, Vec2(45, 80));
}

TEST(Window, LosingFocusOrMinimisingCancelsHeldTouchesFirst) {
    // Both ways of losing the window cancel the mouse touch and the finger before their own event.
    // They differ only in that last event: Pause for minimising, FocusLost otherwise.
    for (Uint8 what : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED)}) {
        auto window = OpenOffscreen();
        ASSERT_TRUE(window);
        Drain(*window);
        PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
        PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
        PushWindowEvent(what);
        PushMouse(SDL_MOUSEBUTTONUP, 10, 10);  // already cancelled: no release
        std::vector<Type> types;
        for (const PlatformEvent& event : Drain(*window)) types.push_back(event.type);
        const Type last = what == SDL_WINDOWEVENT_MINIMIZED ? Type::Pause : Type::FocusLost;
        EXPECT_EQ(types,
                  (std::vector<Type>{Type::TouchDown, Type::TouchDown, Type::TouchCancel, Type::TouchCancel, last}));
    }
}

TEST(Window, ClosingAndTerminationSignalsAreQuits) {
    auto window = OpenOffscreen();
    ASSERT_TRUE(window);
    Drain(*window);
    for (int signal : {SIGINT, SIGTERM}) {
        // By default either signal would end the test process. It survives only because a handler
        // is in place by now, and the quit appears at the next poll.
        std::raise(signal);
        std::vector<Type> types;
        for (const PlatformEvent& event : Drain(*window)) types.push_back(event.type);
        EXPECT_EQ(types, std::vector<Type>{Type::Quit}) << "signal " << signal;
    }
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(Drain(*window).at(0).type, Type::Quit);
}

TEST(Window, TouchesAreInGameViewportPixelsWhenTheWindowIsLetterboxed) {
    auto window = OpenOffscreen({400, 300});
    ASSERT_TRUE(window);
    // The height of 300 allows a width of 300 * 3 / 4 = 225. The bars share the remaining 175, and
    // 87.5 is cut to 87.
    EXPECT_EQ(window->GameViewport(), (PixelRect{87, 0, 225, 300}));
    Drain(*window);
    // A press on the viewport's left edge at x = 87 must come out as x = 0.
    PushMouse(SDL_MOUSEBUTTONDOWN, 87, 150);
    EXPECT_EQ(Drain(*window).at(0).position, Vec2(0, 150));
}

}  // namespace
