// The base of every piece of interface that shows and hides: screens, panels, counters, markers, buttons, tutorial
// bubbles, the level timer, the fade between levels. Showing and hiding run the same protocol everywhere:
//
//   Show: IsShown becomes true -> OnShowStart (the canvas goes on) -> the animation's Show -> OnShowFinish -> callback
//   Hide: IsShown becomes false -> OnHideStart -> the animation's Hide -> OnHideFinish (the canvas goes off) ->
//   callback
//
// A subclass may do work of its own in each hook; a start hook goes on by calling its continuation, when it likes.
// Without an animation a view shows and hides within the call. Neither call looks at IsShown: showing a shown view
// plays its show again. IsShown follows the last request, not the look on screen. Everything a view chains runs only
// while the view lives.
#pragma once

#include "engine/reactive/callback.h"
#include "engine/scene/component.h"

class Canvas;
class CanvasGroup;

namespace Bralkit::UiSystem {

class ViewAnimation;

class View : public Component {
public:
    static void Describe(Fields<View>& fields);

    void Show(bool immediately, Callback callback = {});
    void Hide(bool immediately, Callback callback = {});
    /// For events wired in data: animated, with no callback.
    void Show() { Show(false); }
    void Hide() { Hide(false); }
    /// Hidden at once, with the animation's hidden look and the canvas off; no hooks, no callback.
    void ResetAnimation();

    bool IsShown() const { return _isShown; }
    Canvas* GetCanvas() const { return canvas.Get(); }
    /// Switches the canvas, drawing and hits of the whole view, when there is one.
    void SetIsCanvasEnabled(bool enabled);
    /// Lets pointers reach the view or pass through it, when it has a ray-caster.
    void SetIsRaycasterEnabled(bool enabled);

    Ref<ViewAnimation> viewAnimation;
    bool resetAnimationOnAwake = false;
    Ref<Canvas> canvas;
    /// The group through which the view's pointers go.
    Ref<CanvasGroup> raycaster;
    /// The canvas goes on as the view starts to show and off once it has hidden.
    bool handleCanvasState = false;

protected:
    /// A subclass that overrides it calls this first.
    void OnCreate() override;

    virtual void OnShowStart(bool immediately, Callback continuation);
    virtual void OnShowFinish(bool immediately, Callback callback);
    virtual void OnHideStart(bool immediately, Callback continuation);
    virtual void OnHideFinish(bool immediately, Callback callback);

private:
    using Hook = void (View::*)(bool, Callback);
    using Play = void (ViewAnimation::*)(bool, Callback);

    /// The start hook, whose continuation plays the animation, whose end runs the finish hook.
    void Run(bool immediately, Callback callback, Hook start, Play play, Hook finish);
    /// The animation, unless there is none or it was destroyed.
    ViewAnimation* Animation() const;

    bool _isShown = false;
};

}  // namespace Bralkit::UiSystem
