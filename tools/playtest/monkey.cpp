/*
 * Plays random touches, pauses and focus losses into the game session, one frame per call of Act.
 * Each held finger carries its own countdown in _fingers, and Act moves or lifts the fingers
 * already down before StartGesture may add more. Pause and focus loss run on separate counters,
 * where zero means not in force. Stop ends whatever is still pending.
 */
#include "monkey.h"

#include <algorithm>

#include "game_session.h"
#include "publisher/sdk.h"

namespace {

/// The monkey's fingers take these ids; the pilot's are below.
constexpr int FirstFingerId = 3;
// Ids run from 3 to 7, so at most five fingers are down at once.
constexpr int FingerIds = 5;

}  // namespace

int Monkey::FreeFingerId() const {
    for (int id = FirstFingerId; id < FirstFingerId + FingerIds; ++id) {
        if (std::none_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; })) return id;
    }
    return -1;
}

void Monkey::Act() {
    if (_pausedFrames > 0 && --_pausedFrames == 0) _session.Send(PlatformEvent::Type::Resume);
    if (_unfocusedFrames > 0 && --_unfocusedFrames == 0) _session.Send(PlatformEvent::Type::FocusGained);

    for (auto finger = _fingers.begin(); finger != _fingers.end();) {
        // A finger given 3 frames moves on two calls and lifts on the third.
        if (--finger->framesLeft > 0) {
            finger->at += finger->velocity;
            _session.TouchMove(finger->id, finger->at);
            ++finger;
            continue;
        }
        _session.TouchUp(finger->id, finger->at);
        if (finger->tapsAgain) {
            // Cleared before the second touch, so a tap repeats once at most.
            finger->tapsAgain = false;
            finger->framesLeft = Between(1, 3);
            finger->velocity = Vec2(0);
            _session.TouchDown(finger->id, finger->at);
            ++finger;
        } else {
            finger = _fingers.erase(finger);
        }
    }

    // Exactly one draw either way; adding or reordering draws changes what a given seed plays.
    if (_fingers.empty() ? Chance(0.25) : Chance(0.04)) StartGesture();
    if (_pausedFrames == 0 && Chance(0.002)) {
        _session.Send(PlatformEvent::Type::Pause);
        _pausedFrames = Between(5, 60);
    }
    if (_unfocusedFrames == 0 && Chance(0.002)) {
        _session.Send(PlatformEvent::Type::FocusLost);
        _unfocusedFrames = Between(2, 30);
    }
    if (Chance(0.001)) Publisher::Sdk::Current().ShowInterstitial("monkey", {}, 1.5f);
}

void Monkey::StartGesture() {
    const Vec2 screen = _session.ScreenSize();
    const int count = Chance(0.7) ? 1 : Between(2, 4);
    for (int i = 0; i < count; ++i) {
        const int id = FreeFingerId();
        // Fingers already put down stay, so a gesture of four may end up with fewer.
        if (id < 0) return;
        Finger finger;
        finger.id = id;
        finger.at = {Uniform(0, screen.x), Uniform(0, screen.y)};
        if (Chance(0.5)) {  // a tap, maybe twice
            finger.framesLeft = Between(1, 5);
            finger.tapsAgain = Chance(0.3);
        } else {  // a drag
            finger.framesLeft = Between(8, 60);
            finger.velocity = {Uniform(-25, 25), Uniform(-25, 25)};
        }
        _session.TouchDown(finger.id, finger.at);
        // Stored before the next pass, so FreeFingerId won't give out this id again.
        _fingers.push_back(finger);
    }
}

void Monkey::Stop() {
    for (const Finger& finger : _fingers) _session.TouchUp(finger.id, finger.at);
    _fingers.clear();
    if (_pausedFrames > 0) _session.Send(PlatformEvent::Type::Resume);
    if (_unfocusedFrames > 0) _session.Send(PlatformEvent::Type::FocusGained);
    // Zeroed so that a later Act doesn't send Resume or FocusGained a second time.
    _pausedFrames = _unfocusedFrames = 0;
}
