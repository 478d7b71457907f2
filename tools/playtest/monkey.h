// The monkey: touches the screen at random, the way a child hands a phone back. Taps, double taps and drags with
// one to four fingers anywhere, at any time (on every screen and during every fade), with the game paused and resumed,
// focus lost, and the publisher's advert cards thrown in now and then. Its random numbers come from its seed, so a
// run replays exactly.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/math.h"

class GameSession;

class Monkey {
public:
    Monkey(GameSession& session, uint64_t seed) : _session(session), _random(seed) {}

    /// One frame's mischief; call before the frame runs.
    void Act();
    /// Lifts every finger and resumes the game, so that the pilot finds it as a person would.
    void Stop();

private:
    struct Finger {
        int id = 0;
        Vec2 at{0};
        Vec2 velocity{0};  // px per frame
        int framesLeft = 0;
        /// A second tap follows this one.
        bool tapsAgain = false;
    };

    void StartGesture();
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int FreeFingerId() const;

    GameSession& _session;
    std::mt19937_64 _random;
    std::vector<Finger> _fingers;
    int _pausedFrames = 0;
    int _unfocusedFrames = 0;
};
