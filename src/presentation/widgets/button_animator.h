// Squeezes a button as a finger goes down on it and lets it spring back as the finger lifts: the object's local scale
// eases to `onDownVector` in 0.1 s, then to `onUpVector` in 0.9 s with an elastic overshoot. For buttons whose own
// transition does not already scale them. It answers only while the button of its object is active and enabled.
#pragma once

#include "engine/core/math.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

class Button;

namespace ScreenSystem {

class ButtonAnimator final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Fields<ButtonAnimator>& fields);

    static constexpr float OnDownDuration = 0.1f;  // s
    static constexpr float OnUpDuration = 0.9f;    // s

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    Vec3 onDownVector{0.95f, 0.95f, 1};
    Vec3 onUpVector{1, 1, 1};

protected:
    void OnCreate() override;

private:
    void ScaleTo(const Vec3& scale, float seconds, bool down);

    Button* _button = nullptr;
    bool _isPointerDown = false;
};

}  // namespace ScreenSystem
