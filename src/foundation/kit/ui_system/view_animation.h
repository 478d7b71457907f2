// The animation a view plays as it shows and hides, exchangeable per view; dashboards, containers and markers also
// play one directly. `immediately` jumps to the final look at once; the callback runs once the animation has
// finished: at once when immediate, else in the frame in which its timeline arrives.
//
// A pending callback is a one-shot listener on a timeline's state event. It stays until that timeline next reaches
// that state, also when the opposite animation interrupted it, and then runs together with any newer one.
// `ResetAnimation` passes each timeline through its end and then its begin state, which delivers them all.
#pragma once

#include "engine/reactive/callback.h"
#include "engine/scene/component.h"

class WiredEvent;

namespace Veltweens {
class VeltweenAnimation;
class VeltweenBase;
}  // namespace Veltweens

namespace Bralkit::UiSystem {

class ViewAnimation : public Component {
public:
    static void Describe(Fields<ViewAnimation>& fields);

    virtual void Show(bool immediately, Callback callback) = 0;
    virtual void Hide(bool immediately, Callback callback) = 0;
    /// Puts the hidden look on at once.
    virtual void ResetAnimation() = 0;

protected:
    /// Runs `callback` the next time `event` is raised, then no more.
    void ListenOnce(WiredEvent& event, Callback callback);
};

/// One timeline: its end state is the shown look, its begin state the hidden one; hiding plays it backward.
class SingleTweenAnimation final : public ViewAnimation {
public:
    static void Describe(Fields<SingleTweenAnimation>& fields);

    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;
    void ResetAnimation() override;

    Ref<Veltweens::VeltweenAnimation> tweenAnimation;

private:
    /// At once, `jump` to the final look; otherwise `play`, and call back on the timeline's `arrival`.
    void Play(bool immediately, Callback callback, void (Veltweens::VeltweenAnimation::*jump)(),
              WiredEvent Veltweens::VeltweenBase::*arrival, void (Veltweens::VeltweenAnimation::*play)());
};

/// Two timelines, each played forward only: one to show, one to hide. Starting one stops the other where it stands.
class DoubleTweenAnimation final : public ViewAnimation {
public:
    static void Describe(Fields<DoubleTweenAnimation>& fields);

    /// A show whose timeline stands at its end while the look is the hide timeline's plays again from its start; a
    /// hide likewise.
    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;
    void ResetAnimation() override;

    Ref<Veltweens::VeltweenAnimation> showAnimation;
    Ref<Veltweens::VeltweenAnimation> hideAnimation;

private:
    void Play(Veltweens::VeltweenAnimation& played, Veltweens::VeltweenAnimation& stopped, bool immediately,
              Callback callback);

    /// The timeline that last set the look, if any.
    Ref<Veltweens::VeltweenAnimation> _lookFrom;
};

}  // namespace Bralkit::UiSystem
