/*
 * Expands a 64-bit seed into four words and steps them with NextBits, from which the other draws
 * derive. The order of draws therefore decides the run.
 */
#include "engine/core/random.h"

namespace {

uint32_t RotateLeft(uint32_t bits, int by) {
    // The count must be 1 to 31, as shifting by 32 is undefined.
    return (bits << by) | (bits >> (32 - by));
}

uint64_t SplitMix(uint64_t& seed) {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    const uint64_t a = SplitMix(seed);
    const uint64_t b = SplitMix(seed);
    SetState({uint32_t(a), uint32_t(a >> 32), uint32_t(b), uint32_t(b >> 32)});
}

void Random::SetState(const State& state) {
    _state = state;
    // An all-zero state would only ever give zeros.
    if (_state[0] == 0 && _state[1] == 0 && _state[2] == 0 && _state[3] == 0) _state[0] = 1;
}

uint32_t Random::NextBits() {
    const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes below.
    const uint32_t shifted = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value01() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    // 2^24 + 1 steps, so that both bounds can come up.
    const float t = static_cast<float>(NextBits() % 16777217u) * (1.0f / 16777216.0f);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}
