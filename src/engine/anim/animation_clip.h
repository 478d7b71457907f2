// A clip: keyframed curves that move the limbs of a rigid-limb figure over some seconds.
//
// Each track names one limb (a scene object below the animator's, found by name) and gives curves over time in
// seconds: `x`, `y`, `z` turn the limb from its built pose by Euler degrees, and `px`, `py`, `pz` shift it from its
// built place in metres. A curve left out holds 0, so a clip moves only what it mentions and fits every figure built
// with the same limb names, a child's as well as a grown-up's. `size`, when given, sets the limb's scale on every axis;
// clips that do not size a limb leave it at its built scale, so a tool that a figure holds in one clip only is built
// at size 0 and that clip grows it.
// Looping clips should end where they start.
//
// The curves are sampled once, when the clip loads, at `SampleRate` frames a second; playing blends two samples, so
// that a frame costs the same whatever the curves hold.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/tween/curve.h"

struct AnimationTrack {
    static void Describe(Fields<AnimationTrack>& fields);

    std::string bone;
    Curve x, y, z;     // degrees
    Curve px, py, pz;  // metres
    Curve size;
};

class AnimationClip final : public Asset {
public:
    static constexpr float SampleRate = 30;

    static void Describe(Fields<AnimationClip>& fields);

    /// Seconds; 0 takes the last key of any curve.
    float length = 0;
    bool loop = true;
    std::vector<AnimationTrack> tracks;

    void OnLoad() override;
    /// Samples the curves again, after a change in code.
    void Bake();

    float Length() const { return _length; }
    /// The limb's turn and shift from its built pose at `seconds` into the clip (wrapped or held at the end).
    void Sample(int track, float seconds, Quat& turn, Vec3& shift) const;
    /// The track's size at `seconds`; only for a track that `Sizes`.
    float SampleSize(int track, float seconds) const;
    bool Sizes(int track) const { return _sizes[track] != 0; }

private:
    struct Frame {
        Quat turn;
        Vec3 shift;
        float size;
    };
    float FramePlace(float seconds, int& first) const;
    float _length = 0;
    int _frames = 0;                    // samples a track
    std::vector<Frame> _samples;        // track after track
    std::vector<unsigned char> _moves;  // a track shifts its limb as well as turning it
    std::vector<unsigned char> _sizes;  // a track sizes its limb
};
