// A control that does something when tapped: released over itself, without the touch having turned into a drag
// (a scroll view's, say) or been cancelled. It shows its state on its target graphic (by default the graphic on its
// object) as a colour tint or a scale, easing between states in `fadeDuration` of real time: pressed while a
// finger that went down on it is over it, disabled while it or a canvas group above is not interactable.
//
// `onClick` is wired in data (`call(target, "Method", argument)`) and code can listen to it too.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/content/wired_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Graphic;

NAMED_ENUM(ButtonTransition, None, ColorTint, Scale);

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    static void Describe(Fields<Button>& fields);

    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Colors::White;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
    float pressedScale = 0.93f;
    float fadeDuration = 0.08f;  // s
    WiredEvent onClick;

    /// Its own flag, and every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    State CurrentState() const;
    /// Raises `onClick`, as a tap does.
    void Click();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Graphic* Target() const;
    void Show(State state, bool instantly);

    std::vector<int> _pressedBy;  // touch ids
    std::vector<int> _over;       // touch ids over it
    State _shown = State::Normal;
    Vec3 _restingScale{1};
    TweenHandle _fade;
};
