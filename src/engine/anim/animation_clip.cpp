/*
 * Samples a clip's curves into a table at load, so that playback only blends two neighbouring
 * entries and evaluates no curve. `Bake` fills the table track by track, with frame f of track t
 * at `t * _frames + f`, and must run before any sampling and again after the curves or the length
 * change. `Sample` and `SampleSize` both find their place through `FramePlace`.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"

void AnimationTrack::Describe(Fields<AnimationTrack>& fields) {
    fields.Required("bone", &AnimationTrack::bone);
    fields.Optional("x", &AnimationTrack::x);
    fields.Optional("y", &AnimationTrack::y);
    fields.Optional("z", &AnimationTrack::z);
    fields.Optional("px", &AnimationTrack::px);
    fields.Optional("py", &AnimationTrack::py);
    fields.Optional("pz", &AnimationTrack::pz);
    fields.Optional("size", &AnimationTrack::size);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("length", &AnimationClip::length);
    fields.Optional("loop", &AnimationClip::loop);
    fields.Optional("tracks", &AnimationClip::tracks);
}

void AnimationClip::OnLoad() {
    Bake();
}

namespace {

// Reads only the last key of each curve, so keys must be in order of time.
float LastKey(const AnimationTrack& track) {
    float last = 0;
    for (const Curve* curve : {&track.x, &track.y, &track.z, &track.px, &track.py, &track.pz, &track.size}) {
        if (!curve->keys.empty()) last = std::max(last, curve->keys.back().time);
    }
    return last;
}

}  // namespace

void AnimationClip::Bake() {
    _length = length;
    // Without a positive length the latest key decides: tracks that end at 0.8 s and 1.2 s give
    // 1.2 s.
    if (_length <= 0) {
        for (const AnimationTrack& track : tracks) _length = std::max(_length, LastKey(track));
    }
    // Rounded up, plus one for the frame at time 0. At a rate of 30, 1.01 s would give 32 frames.
    // The minimum of 2 means that a frame always has a neighbour to blend with.
    _frames = std::max(2, static_cast<int>(std::ceil(_length * SampleRate)) + 1);
    _samples.assign(tracks.size() * _frames, Frame{NoRotation, Vec3(0), 1});
    _moves.assign(tracks.size(), 0);
    _sizes.assign(tracks.size(), 0);
    for (size_t t = 0; t < tracks.size(); ++t) {
        const AnimationTrack& track = tracks[t];
        _moves[t] = !track.px.keys.empty() || !track.py.keys.empty() || !track.pz.keys.empty();
        _sizes[t] = !track.size.keys.empty();
        for (int f = 0; f < _frames; ++f) {
            // Rounding up can put the last frame past the end, so its time is held at the clip's
            // length.
            const float time = std::min(_length, f / SampleRate);
            const Vec3 degrees(track.x.Evaluate(time), track.y.Evaluate(time), track.z.Evaluate(time));
            Frame& frame = _samples[t * _frames + f];
            frame.turn = FromEuler(degrees);
            frame.shift = Vec3(track.px.Evaluate(time), track.py.Evaluate(time), track.pz.Evaluate(time));
            frame.size = track.size.Evaluate(time);
        }
    }
}

float AnimationClip::FramePlace(float seconds, int& first) const {
    if (_length <= 0) {
        first = 0;
        return 0;
    }
    // `floor` also wraps negative times: in a looping clip of 1 s, -0.25 becomes 0.75. Other clips
    // hold their first or last pose.
    const float time = loop ? seconds - _length * std::floor(seconds / _length) : std::clamp(seconds, 0.0f, _length);
    const float at = std::min(time * SampleRate, static_cast<float>(_frames - 1));
    // Stops one short of the last frame so that `first + 1` stays inside the track. At the very
    // end the share is then 1, which gives exactly the last sample.
    first = std::min(static_cast<int>(at), _frames - 2);
    return at - first;
}

// `track` must be a valid index into `tracks`. A quaternion and its negative are the same
// rotation, so one is flipped when their dot product is negative, to turn the short way.
void AnimationClip::Sample(int track, float seconds, Quat& turn, Vec3& shift) const {
    int first = 0;
    const float share = FramePlace(seconds, first);
    const Frame& a = _samples[track * _frames + first];
    const Frame& b = _samples[track * _frames + first + 1];
    // Neighbouring samples are close, so a normalised blend is as good as a spherical one here and cheaper.
    const Quat to = glm::dot(a.turn, b.turn) < 0 ? -b.turn : b.turn;
    turn = glm::normalize(a.turn * (1 - share) + to * share);
    shift = _moves[track] ? a.shift + (b.shift - a.shift) * share : Vec3(0);
}

float AnimationClip::SampleSize(int track, float seconds) const {
    int first = 0;
    const float share = FramePlace(seconds, first);
    const float a = _samples[track * _frames + first].size;
    return a + (_samples[track * _frames + first + 1].size - a) * share;
}
