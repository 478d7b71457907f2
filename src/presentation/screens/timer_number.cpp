/*
 * Changes a digit by a flip between two labels: the second gets the new digit, the animation
 * plays, and its end copies the digit to the first and rewinds.
 */
#include "presentation/screens/timer_number.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void TimerNumber::Describe(Fields<TimerNumber>& fields) {
    fields.Inherit<Component>();
    fields.Required("firstNumber", &TimerNumber::firstNumber);
    fields.Optional("secondNumber", &TimerNumber::secondNumber);
    fields.Optional("changeAnimation", &TimerNumber::changeAnimation);
}

void TimerNumber::OnCreate() {
    if (changeAnimation) changeAnimation->SetBeginState();
}

void TimerNumber::Initialize(int number) {
    _currentNumber = number;
    if (firstNumber) firstNumber->SetText(std::to_string(number));
    if (secondNumber) secondNumber->SetText(std::to_string(number));
}

void TimerNumber::TryChangeNumber(int number) {
    Veltweens::VeltweenAnimation* flip = changeAnimation.Get();
    if (!flip || !firstNumber || !secondNumber || number == _currentNumber) return;
    secondNumber->SetText(std::to_string(number));
    // Updated at the start, so that asking for the same digit during the flip does not restart it.
    _currentNumber = number;
    Event<>& ended = flip->onSetEndState.listeners;
    // A flip from 5 to 4 that is cut off by a 3 must not write its 4 when the new flip ends.
    ended.RemoveListenersOf(this);
    ended
        .Add(this,
             [this, number] {
                 changeAnimation->onSetEndState.listeners.RemoveListenersOf(this);
                 // The first label changes before the rewind, or the old digit would show again.
                 firstNumber->SetText(std::to_string(number));
                 changeAnimation->SetBeginState();
             })
        .Release();
    flip->PlayForwardFromStart();
}

}  // namespace ScreenSystem
