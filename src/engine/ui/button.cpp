/*
 * Turns pointer events into a shown state and a click. Two lists of touch ids, those that went
 * down on the button and those now over it, decide between pressed and normal; being interactable
 * comes before both. Down, up, enter and exit update the lists, then the state is worked out
 * afresh and handed to `Show`, which ends the running fade and starts the next.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Component>();
    fields.Optional("interactable", &Button::interactable);
    fields.Optional("transition", &Button::transition);
    fields.Optional("targetGraphic", &Button::targetGraphic);
    fields.Optional("normalColor", &Button::normalColor);
    fields.Optional("pressedColor", &Button::pressedColor);
    fields.Optional("disabledColor", &Button::disabledColor);
    fields.Optional("pressedScale", &Button::pressedScale);
    fields.Optional("fadeDuration", &Button::fadeDuration);
    fields.Optional("onClick", &Button::onClick);
    fields.Method("Click", &Button::Click);
    fields.Method("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Host());
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // One touch in both lists is enough: with 1 and 2 down and only 2 still over it, the button is
    // pressed.
    for (int id : _pressedBy) {
        if (std::find(_over.begin(), _over.end(), id) != _over.end()) return State::Pressed;
    }
    return State::Normal;
}

void Button::Click() {
    onClick.Raise();
}

void Button::OnPointerDown(PointerEvent& event) {
    // A press on a disabled button is not recorded, so enabling it under a held finger does not
    // make it look pressed.
    if (!IsInteractable()) return;
    _pressedBy.push_back(event.touchId);
    Show(CurrentState(), false);
}

void Button::OnPointerUp(PointerEvent& event) {
    // Forgotten even while disabled, or the id would count as a press once the button is
    // interactable again.
    std::erase(_pressedBy, event.touchId);
    if (IsActiveAndEnabled()) Show(CurrentState(), false);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::OnPointerEnter(PointerEvent& event) {
    _over.push_back(event.touchId);
    Show(CurrentState(), false);
}

void Button::OnPointerExit(PointerEvent& event) {
    std::erase(_over, event.touchId);
    Show(CurrentState(), false);
}

void Button::OnCreate() {
    // Pressed scales multiply this stored scale, not the current one, so repeated presses do not
    // add up.
    _restingScale = Host().LocalScale();
}

void Button::OnEnable() {
    // Instant, because `_shown` starts as Normal and an eased call would return before applying
    // the normal colour.
    Show(CurrentState(), true);
}

void Button::OnDisable() {
    // Ids left here would make the button look pressed when it is enabled again.
    _pressedBy.clear();
    _over.clear();
    _fade.Kill();
    Show(State::Normal, true);
}

void Button::OnLateFrame() {
    // Canvas groups above change without telling anyone.
    if (CurrentState() != _shown) Show(CurrentState(), false);
}

Graphic* Button::Target() const {
    if (Graphic* target = targetGraphic.Get()) return target;
    return Host().Find<Graphic>();
}

void Button::Show(State state, bool instantly) {
    // An instant call goes through even for the same state, to cut a fade short and set its end
    // value.
    if (state == _shown && !instantly) return;
    _shown = state;
    _fade.Kill();
    const float seconds = instantly ? 0 : fadeDuration;
    switch (transition) {
        case ButtonTransition::None: break;
        case ButtonTransition::ColorTint: {
            const Color to = state == State::Pressed    ? pressedColor
                             : state == State::Disabled ? disabledColor
                                                        : normalColor;
            Graphic* target = Target();
            if (!target) break;
            if (seconds <= 0) {
                target->SetTint(to);
                break;
            }
            // The graphic can be destroyed before the button that owns the tween, so the callbacks
            // hold a `Ref` and test it each time.
            const Ref<Graphic> graphic = target;
            _fade = Tween(
                        this, [graphic] { return graphic ? graphic->Tint() : Colors::White; },
                        [graphic](const Color& tint) {
                            if (graphic) graphic->SetTint(tint);
                        },
                        to, seconds)
                        .SetIgnoreTimeScale();
            break;
        }
        case ButtonTransition::Scale: {
            const Vec3 to = _restingScale * (state == State::Pressed ? pressedScale : 1.0f);
            if (seconds <= 0) {
                Host().SetLocalScale(to);
                break;
            }
            _fade = Tween(
                        this, [this] { return Host().LocalScale(); },
                        [this](const Vec3& scale) { Host().SetLocalScale(scale); }, to, seconds)
                        .SetEase(Ease::OutBack)
                        .SetIgnoreTimeScale();
            break;
        }
    }
}
