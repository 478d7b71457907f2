// The world's one random generator (xoshiro128**): seedable, with a state that can be saved and restored, so that the
// same seed and touches give the same run.
#pragma once

#include <array>
#include <cstdint>

class Random {
public:
    using State = std::array<uint32_t, 4>;

    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state);

    uint32_t NextBits();
    /// In [0, 1).
    float Value01();
    /// In [min, max], both bounds included.
    float Range(float min, float max);
    /// In [min, max), the upper bound excluded; min when the range is empty.
    int Range(int min, int max);

private:
    State _state{};
};
