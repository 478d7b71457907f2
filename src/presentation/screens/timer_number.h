// One digit of the level timer: the digit at rest in firstNumber, and a flip that brings the next one in through
// secondNumber, after which firstNumber takes it and the flip returns to its begin state.
#pragma once

#include "engine/scene/component.h"

class Text;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class TimerNumber final : public Component {
public:
    static void Describe(Fields<TimerNumber>& fields);

    Ref<Text> firstNumber;
    Ref<Text> secondNumber;
    Ref<Veltweens::VeltweenAnimation> changeAnimation;  // may be empty: the digit then never flips

    /// Shows the digit at once.
    void Initialize(int number);
    /// Flips to the digit, unless it is the one shown or incoming.
    void TryChangeNumber(int number);
    int CurrentNumber() const { return _currentNumber; }

protected:
    void OnCreate() override;

private:
    int _currentNumber = 0;
};

}  // namespace ScreenSystem
