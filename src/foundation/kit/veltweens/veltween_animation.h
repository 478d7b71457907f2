// A timeline: an ordered list of tweens, each started `delay` seconds after the timeline's own start, played forward
// or backward as one at `timeScale`, with begin and end states and events of its own. Screens, widgets and machines
// wire their show, hide and move animations as timelines; code plays them and listens to their state events.
//
// The timeline holds one frame subscription while it plays and steps its tweens by `SetTime`, in list order, within
// its own step; each tween then fires its own events and reaches its own ends by its own rules. The timeline ends at
// `duration` forward (unless `useInfinityTime`) and at 0 backward. Played forward from its end it reaches its end
// again one frame later, and raises its end event again, without moving its tweens. A new timeline stands 0.1 s in.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundation/kit/veltweens/veltween_base.h"

namespace Veltweens {

class Veltween;

/// One entry of a timeline.
struct TweenInfo {
    static void Describe(Fields<TweenInfo>& fields);

    /// Seconds from the timeline's start to the tween's.
    float delay = 0;
    Ref<Veltween> tween;
};

class VeltweenAnimation : public VeltweenBase {
public:
    static void Describe(Fields<VeltweenAnimation>& fields);

    VeltweenAnimation() : VeltweenBase(0.1f) {}

    float Duration() const override { return duration; }
    /// From the next frame on, one step a frame.
    void PlayForward() override;
    void PlayBackward() override;
    void SetBeginState() override;
    void SetEndState() override;

    const std::vector<TweenInfo>& TweensInfos() const { return tweensInfos; }

    std::vector<TweenInfo> tweensInfos;
    /// Seconds; designer data gives the largest delay plus tween duration of the entries.
    float duration = 0;
    float timeScale = 1;
    bool ignoreTimeScale = false;
    bool playOnAwake = false;
    /// Never ends by itself; looping tweens inside keep looping.
    bool useInfinityTime = false;

protected:
    void OnCreate() override;

private:
    void Play(VeltweenState state, float direction);
    void ChangeTime(float time) override;
    template <class F>
    void ForEachTween(F&& f);
};

}  // namespace Veltweens
